#include "host/HeadlessDialogs.h"

#include <QApplication>
#include <QWidget>

#include <optional>
#include <utility>

namespace talvo::host {

HeadlessDialogs::HeadlessDialogs(std::function<void(const QString&)> log)
    : log_(std::move(log))
{
}

namespace {

std::optional<ui::MsgDlgBtn> botaoPorNome(const QString& nome)
{
    static const std::pair<const char*, ui::MsgDlgBtn> botoes[] = {
        {"yes", ui::mbYes},     {"no", ui::mbNo},         {"ok", ui::mbOK},         {"cancel", ui::mbCancel},
        {"abort", ui::mbAbort}, {"retry", ui::mbRetry},   {"ignore", ui::mbIgnore}, {"all", ui::mbAll},
        {"notoall", ui::mbNoToAll}, {"yestoall", ui::mbYesToAll}, {"help", ui::mbHelp}, {"close", ui::mbClose},
    };
    for (const auto& [texto, botao] : botoes)
        if (nome.compare(QLatin1String(texto), Qt::CaseInsensitive) == 0)
            return botao;
    return std::nullopt;
}

// What nobody answering means: nothing is deleted, saved or sent.
ui::MsgDlgBtn respostaSegura(const ui::Message& message)
{
    for (ui::MsgDlgBtn botao : {ui::mbCancel, ui::mbNo, ui::mbNoToAll, ui::mbAbort, ui::mbClose})
        if (message.buttons.contains(botao))
            return botao;
    return message.defaultButton;
}

} // namespace

void HeadlessDialogs::scriptAnswers(const QStringList& buttons)
{
    answers_ = buttons;
}

int HeadlessDialogs::message(const ui::Message& message)
{
    log_("message: " + message.describe());
    ui::MsgDlgBtn resposta = respostaSegura(message);
    if (!answers_.isEmpty()) {
        const QString roteiro = answers_.takeFirst();
        const auto botao = botaoPorNome(roteiro);
        if (botao && message.buttons.contains(*botao))
            resposta = *botao;
        else
            log_("scripted answer " + roteiro + " is not a button of this message");
    }
    return ui::modalResultOf(resposta);
}

std::optional<QString> HeadlessDialogs::input(const ui::InputRequest&)
{
    log_("input box cancelled (headless)");
    return std::nullopt;
}

std::optional<QString> HeadlessDialogs::file(const ui::FileRequest&)
{
    log_("file dialog cancelled (headless)");
    return std::nullopt;
}

std::optional<QString> HeadlessDialogs::folder(const ui::FolderRequest&)
{
    log_("folder dialog cancelled (headless)");
    return std::nullopt;
}

std::optional<ui::PrintChoice> HeadlessDialogs::print(const ui::PrintRequest& request)
{
    // The next scripted answer confirms the printer dialog with ok or yes.
    if (!answers_.isEmpty()) {
        const QString roteiro = answers_.takeFirst();
        if (roteiro.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0
            || roteiro.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0) {
            log_("print dialog confirmed (scripted)");
            return ui::PrintChoice{request.printer, request.copies};
        }
    }
    log_("print dialog cancelled (headless)");
    return std::nullopt;
}

void HeadlessDialogs::runModal(QWidget& window)
{
    if (onModal) {
        window.show();
        QApplication::processEvents();
        onModal(window);
    }
    log_("modal window " + window.objectName() + " closed at once (headless)");
    window.hide();
}

} // namespace talvo::host
