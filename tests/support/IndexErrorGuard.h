#pragma once
// A checked container's index error closes the real program where a test
// would go on past it: the guard fails every test during which one was
// reported (or before it, in its suite's set-up), unless the test makes it
// on purpose. The test mains install it.

void InstallIndexErrorGuard();

// Index errors reported while one lives are the test's own: it makes them
// on purpose and checks them itself.
class cExpectedIndexErrors {
public:
    cExpectedIndexErrors();
    ~cExpectedIndexErrors();
    cExpectedIndexErrors(const cExpectedIndexErrors&) = delete;
    cExpectedIndexErrors& operator=(const cExpectedIndexErrors&) = delete;
};
