#pragma once
// A restore step that runs on every way out of a scope.
//
//   TRestoreGuard restore([&] { grid->EndUpdate(); });
//   grid->BeginUpdate();
//   ...
//
// On the normal way out an error of the restore step reaches the caller.
// While another error is already on its way the restore still runs, but its
// own error is dropped: the first error is the one the caller sees.

#include <exception>
#include <utility>

template <class F>
class TRestoreGuard
{
public:
    explicit TRestoreGuard(F restore) : FRestore(std::move(restore)), FUncaught(std::uncaught_exceptions()) {}
    ~TRestoreGuard() noexcept(false)
    {
        if (!FActive)
            return;
        FActive = false;
        if (std::uncaught_exceptions() == FUncaught) {
            FRestore();
            return;
        }
        try {
            FRestore();
        } catch (...) { // the error on its way is the one the caller sees
        }
    }
    // Leaves the restore step undone: the scope has nothing to restore, or
    // someone else does it later.
    void Dismiss() noexcept { FActive = false; }
    TRestoreGuard(const TRestoreGuard&) = delete;
    TRestoreGuard& operator=(const TRestoreGuard&) = delete;

private:
    F FRestore;
    int FUncaught;
    bool FActive = true;
};
