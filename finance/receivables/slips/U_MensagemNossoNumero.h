#pragma once
// The bank-number range check: before a slip is printed or generated, the last bank
// number used is compared with the end of the account's range and the user is told,
// in a small warning window, when the range has run out or is about to. It never
// stops the caller. One routine serves the generation window and the print-options
// window alike; each passes its own program tag.

#include "framework/C_Form5.h"

#include <QString>
#include <QVariant>

#include <optional>

class QLabel;

namespace talvo::finance {

// The row the check reads for a bank and an account.
struct FaixaNossoNumero {
    QString tipoNumeracao;   // "B" per bank, "C" per account
    double numeroBoleto = 0; // last number used
    QString nomeBanco;
    QString nomeConta;
    QVariant nossoNumeroFim;
    int flagMensagem = 0;
    QVariant quantidadeRestaMsg;
};

struct AvaliacaoFaixa {
    bool acabou = false;   // the next number lies beyond the range
    QString mensagem;      // empty: nothing to tell
};

// The row of the bank and account; nullopt when the account is not of an agency of
// that bank.
std::optional<FaixaNossoNumero> LeFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente,
                                          const QString& programa = QStringLiteral("/*PRG# 4405*/"));

// The decision on a row read: ended, running out, or nothing.
AvaliacaoFaixa AvaliaFaixaNN(const FaixaNossoNumero& faixa);

// Reads the bank's and account's row, tells the user when the range ends or runs out
// and answers whether the next number lies beyond it. False when the account, its
// bank or its range end is unknown, and after any error.
bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente,
                   const QString& programa = QStringLiteral("/*PRG# 4405*/"));

class TF_MensagemNossoNumero : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagemNossoNumero(QWidget* parent = nullptr);

    QVariant SeqNumeroConta;
    // Shows the message; its carriage returns break the lines as they did on Windows.
    void MostraMensagem(const QString& mensagem);
    QLabel* lblMensagem;
    QLabel* Label1;
};

} // namespace talvo::finance
