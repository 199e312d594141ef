#pragma once

#include "foundation/kerno/nocopy.h"

/// An object with at most one outstanding request, whose completion it handles on the UI thread.
/// It must be idle when it is destroyed.
class CActive : kerno::Nocopy {
public:
    /// Completions run in the order they arrive, whatever the priority.
    explicit CActive(int /*priority*/) {}
    virtual ~CActive();

    /// Call on issuing a request.
    void set_active();
    /// Ends the outstanding request, if there is one, without `RunL`.
    void cancel();
    bool is_active() const { return active_; }

protected:
    /// Handles the completed request. The object is idle and may issue the next.
    virtual void RunL() = 0;
    /// Must see to it that one completion is posted, unless it has been already.
    virtual void DoCancel() = 0;

private:
    friend class CActiveScheduler;

    bool active_ = false;
};
