#pragma once

#include <vector>

#include "foundation/kerno/singleton.h"

namespace kerno {

/// Base of the application's one `Model`, which tells its views what changed with a `Hint`.
template <class Model, class Hint>
class Document : public Singleton<Model> {
public:
    /// Attaches itself once it is ready for updates; its destruction detaches it.
    class View {
    public:
        virtual ~View() {
            if (Document* const document = Model::instance()) {
                std::erase(document->views_, this);
            }
        }

        /// Must neither attach nor destroy a view.
        virtual void update(const Hint& /*hint*/) {}
    };

    void attach(View* view) { views_.push_back(view); }

    /// Updates the views in the order they attached.
    void notify(const Hint& hint) {
        for (View* const view : views_) {
            view->update(hint);
        }
    }

private:
    std::vector<View*> views_;
};

}  // namespace kerno
