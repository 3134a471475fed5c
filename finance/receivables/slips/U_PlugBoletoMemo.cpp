#include "finance/receivables/slips/U_PlugBoletoMemo.h"

#include "finance/receivables/slips/JanelasEDoc.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace talvo::finance {

void MemoTextEdit::EscreveMensagem(const QString& texto, const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor cursor(m_memo.document());
    cursor.movePosition(QTextCursor::End);
    if (!m_memo.document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto, formato);
    if (m_memo.isEnabled() && m_memo.isVisible())
        m_memo.setFocus();
}

void MemoJanelaEDoc::EscreveMensagem(const QString& texto, const QColor& cor)
{
    m_janela.exibirLog(texto, cor);
}

} // namespace talvo::finance
