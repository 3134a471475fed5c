#pragma once
// A dialog back end installed for its scope that answers every message and request as the
// one it replaces does; the host's `show` paths override only how a modal window runs.
#include "platform/ui/DialogBackend.h"

namespace talvo::host {

class RepasseDialogos : public ui::DialogBackend {
public:
    RepasseDialogos() : anterior_(ui::dialogBackend()), escopo_(*this) {}
    int messageWithCheckBox(const ui::Message& m, ui::CheckBoxRequest& b) override
    {
        return anterior_.messageWithCheckBox(m, b);
    }
    int message(const ui::Message& m) override { return anterior_.message(m); }
    std::optional<QString> input(const ui::InputRequest& r) override { return anterior_.input(r); }
    std::optional<QString> file(const ui::FileRequest& r) override { return anterior_.file(r); }
    std::optional<QString> folder(const ui::FolderRequest& r) override { return anterior_.folder(r); }
    std::optional<ui::PrintChoice> print(const ui::PrintRequest& r) override { return anterior_.print(r); }
    void runModal(QWidget& w) override { anterior_.runModal(w); }

protected:
    ui::DialogBackend& anterior_;

private:
    ui::ScopedDialogBackend escopo_;
};

} // namespace talvo::host
