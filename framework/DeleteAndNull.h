#pragma once
// Releases an object held through a plain owning pointer and clears the
// pointer, so the holder can be released again safely.

template <typename T>
void DeleteAndNull(T*& pObject)
{
    delete pObject;
    pObject = nullptr;
}
