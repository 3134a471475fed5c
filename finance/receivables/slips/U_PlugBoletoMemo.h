#pragma once
// The on-screen logs the registration client writes into: a rich-text control of a
// window, or the log of an electronic-document window.

#include "finance/receivables/slips/U_PlugBoleto.h"

class QTextEdit;

namespace talvo::finance {

class JanelaEDoc;

// Appends each text in its colour, bold when the colour is not black, and focuses the
// control when it can take the focus.
class MemoTextEdit final : public MemoPlugBoleto {
public:
    explicit MemoTextEdit(QTextEdit& memo) : m_memo(memo) {}
    void EscreveMensagem(const QString& texto, const QColor& cor) override;

private:
    QTextEdit& m_memo;
};

class MemoJanelaEDoc final : public MemoPlugBoleto {
public:
    explicit MemoJanelaEDoc(JanelaEDoc& janela) : m_janela(janela) {}
    void EscreveMensagem(const QString& texto, const QColor& cor) override;

private:
    JanelaEDoc& m_janela;
};

} // namespace talvo::finance
