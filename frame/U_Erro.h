#pragma once
// The application-wide error window. Every exception that leaves a handler or an
// entry point unhandled ends in Translate: an ordinary error is shown in the
// database's words, with the raw text kept as technical information; an error of the
// online accounting step ("CTB_ONLINE") lists the accounting inconsistencies instead.

#include "platform/ui/Form.h"

#include <QString>

#include <exception>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace talvo::frame {

class TF_Erro : public ui::Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* owner = nullptr);

    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The raw message of the last ordinary error.
    QString sMensagemTecnica;

    void Translate(QObject* Sender, const std::exception& E);
    // The form the UI services' handler of unhandled exceptions calls.
    void Translate(QObject* Sender, std::exception_ptr E);

    void SpeedButton1Click(QObject* Sender);
    void Copiarinformaestcnicas1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TranslateText(const QString& message);
    void ProcessaInconsistenciasContabeis();
};

extern TF_Erro* F_Erro;

// Shows the accounting inconsistencies just recorded (when there are any) in their
// list window. That window stands on the framework's bases, above this folder: the
// library's start-up sets it here.
std::function<void()>& ListaInconsistenciasContabeis();

// The text of any exception as the error window shows it.
QString MensagemExcecao(std::exception_ptr E);

} // namespace talvo::frame
