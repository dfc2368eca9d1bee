#include "FakePlatform.h"

cFakePlatform::cFakePlatform() : m_pInner(&Platform())
{
    SetPlatform(this);
}

cFakePlatform::~cFakePlatform()
{
    SetPlatform(m_pInner);
}

FILE* cFakePlatform::OpenFile(const std::string& path, const char* mode)
{
    m_Opened.push_back(path);
    return m_pInner->OpenFile(path, mode);
}

bool cFakePlatform::PathExists(const std::string& path)
{
    return m_pInner->PathExists(path);
}
