/*
 * Compares the next bank number of an account with the end of its range and warns the user in a
 * modal window when the range is used up or nearly so. AcabouFaixaNN drives the path: LeFaixaNN
 * reads one row, AvaliaFaixaNN turns it into a flag and a text without touching database or
 * screen, and the window shows the text if there is one. An exception along that path is
 * swallowed, so the caller gets an answer and no error.
 */
#include "finance/receivables/slips/U_MensagemNossoNumero.h"

#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/Controls.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

namespace {

const QChar CR(u'\r');

// The third value when the first equals the second, else the fourth.
QString DecodeVariant(const QString& valor, const QString& igual, const QString& entao, const QString& senao)
{
    return valor == igual ? entao : senao;
}

// Builds the tail that both warnings share. The line breaks are carriage returns here, and
// MostraMensagem turns them into newlines for the label.
QString resto(double proximo, const QString& fim, const QString& nomeBanco)
{
    return QString(CR) + QStringLiteral("Nosso-Número: ") + CR + QStringLiteral(" Atual  -> ")
        + format::FloatToStr(proximo) + CR + QStringLiteral(" Limite -> ") + fim + CR + CR
        + QStringLiteral("Entre em contato com o Banco ") + nomeBanco + QStringLiteral(", para obter uma nova faixa.");
}

// An end held as text is shown as it stands, so its leading zeros survive; any other type goes
// through a double.
QString textoFim(const QVariant& fim)
{
    return fim.typeId() == QMetaType::QString ? fim.toString() : format::FloatToStr(fim.toDouble());
}

} // namespace

AvaliacaoFaixa AvaliaFaixaNN(const FaixaNossoNumero& f)
{
    AvaliacaoFaixa r;
    // Without a range end there is nothing to compare, so the defaults stand: not ended, no text.
    if (f.nossoNumeroFim.isNull())
        return r;
    const double fim = f.nossoNumeroFim.toDouble();
    const double proximo = f.numeroBoleto + 1;
    // Reaching the end warns, but only passing it counts as ended. With an end of 500, last used
    // 499 gives 500: the text appears and acabou stays false. Last used 500 gives 501 and acabou
    // is true.
    if (proximo >= fim) {
        r.acabou = proximo > fim;
        r.mensagem = QStringLiteral("A faixa de nosso-número ")
            + DecodeVariant(f.tipoNumeracao, QStringLiteral("B"), QStringLiteral("acabou!"),
                            QStringLiteral("da conta corrente ") + f.nomeConta + QStringLiteral(" acabou!"))
            + resto(proximo, textoFim(f.nossoNumeroFim), f.nomeBanco);
        return r;
    }
    // The margin moves the warning forward: with an end of 500 and a margin of 20 it starts at
    // last used 480. A null margin counts as 0, and then the next test cannot hold, because the
    // last number is below the end here.
    const double aviso = f.quantidadeRestaMsg.isNull() ? 0 : f.quantidadeRestaMsg.toDouble();
    // The early warning needs the account's flag at 1. The text for a finished range above ignores
    // that flag.
    if (f.numeroBoleto + aviso >= fim && f.flagMensagem == 1)
        r.mensagem = QStringLiteral("A faixa de nosso-número atual ")
            + DecodeVariant(f.tipoNumeracao, QStringLiteral("B"), QStringLiteral("está acabando!!"),
                            QStringLiteral("da conta corrente ") + f.nomeConta + QStringLiteral(" está acabando!!"))
            + resto(proximo, textoFim(f.nossoNumeroFim), f.nomeBanco);
    return r;
}

std::optional<FaixaNossoNumero> LeFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente,
                                          const QString& programa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The program tag goes in right after SELECT. A bank without a numbering type counts as B, and
    // a type other than B or C leaves NUMERO_BOLETO null, since the DECODE has no default.
    q.SQL().setLines({QStringLiteral("SELECT ") + programa + QStringLiteral(" nvl(B.TIPO_NUMERACAO_BOLETO,'B') TIPO_NUMERACAO_BOLETO,"),
                      "DECODE(nvl(B.TIPO_NUMERACAO_BOLETO,'B'),'B',NVL(B.NUMERO_BOLETO, 0)",
                      ",'C',NVL(CC.NUMERO_BOLETO,0)) NUMERO_BOLETO,",
                      "B.NOME NOME_BANCO,",
                      "CC.NUMERO_CONTA || '-' || CC.DIGITO || '(' || CC.NOME || ')' NOME_CONTA,",
                      "CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG",
                      "FROM TALVO_FIN.BANCO B, TALVO_FIN.AGENCIA AG, TALVO_FIN.CONTA_CORRENTE CC",
                      "WHERE AG.CODIGO_BANCO = B.CODIGO_BANCO",
                      "AND CC.SEQUENCIAL_AGENCIA = AG.SEQUENCIAL_AGENCIA",
                      "AND B.CODIGO_BANCO = :CODIGO_BANCO",
                      "AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA"});
    q.ParamByName(QStringLiteral("CODIGO_BANCO"))->SetValue(CodigoBanco);
    q.ParamByName(QStringLiteral("SEQ_NUMERO_CONTA"))->SetValue(SeqContaCorrente);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Keeps null apart from zero: AvaliaFaixaNN skips the check for a null end, while an end of 0
    // would count as already passed.
    auto numero = [&](const char* campo) {
        const db::Field* f = q.FieldByName(QString::fromLatin1(campo));
        return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
    };
    FaixaNossoNumero f;
    f.tipoNumeracao = q.FieldByName(QStringLiteral("TIPO_NUMERACAO_BOLETO"))->AsString();
    f.numeroBoleto = q.FieldByName(QStringLiteral("NUMERO_BOLETO"))->AsFloat();
    f.nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO"))->AsString();
    f.nomeConta = q.FieldByName(QStringLiteral("NOME_CONTA"))->AsString();
    f.nossoNumeroFim = numero("NOSSO_NUMERO_FIM");
    f.flagMensagem = q.FieldByName(QStringLiteral("FLAG_MENSAGEM"))->AsInteger();
    f.quantidadeRestaMsg = numero("QUANTIDADE_RESTA_MSG");
    return f;
}

bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente, const QString& programa)
{
    bool resultado = false;
    try {
        const std::optional<FaixaNossoNumero> faixa = LeFaixaNN(CodigoBanco, SeqContaCorrente, programa);
        if (!faixa)
            return false;
        const AvaliacaoFaixa a = AvaliaFaixaNN(*faixa);
        // Set before the window is built, so the answer holds even if showing the warning throws.
        resultado = a.acabou;
        if (!a.mensagem.isEmpty()) {
            auto janela = std::make_unique<TF_MensagemNossoNumero>();
            janela->MostraMensagem(a.mensagem);
            janela->SeqNumeroConta = SeqContaCorrente;
            janela->ShowModal();
        }
    } catch (...) {
        // The check only informs: no failure of it may stop a slip.
    }
    return resultado;
}

void TF_MensagemNossoNumero::MostraMensagem(const QString& mensagem)
{
    lblMensagem->setText(QString(mensagem).replace(CR, QLatin1Char('\n')));
}

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_MensagemNossoNumero"));
    SetCaption(QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
    resize(469, 225);
    B_Sair->SetCaption(QStringLiteral("&Ok"));

    // The labels belong to corpo and corpo to the form, so Qt deletes them with the window.
    auto* corpo = new QWidget(this);
    auto* layout = new QVBoxLayout(corpo);
    lblMensagem = new QLabel(corpo);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    lblMensagem->setMinimumSize(455, 123);
    lblMensagem->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    layout->addWidget(lblMensagem);
    Label1 = new QLabel(corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setText(QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até que se atualize\n"
                                   "a Faixa de números válidos, acesse o cadastro de Contas Correntes\n"
                                   "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
    layout->addWidget(Label1);
    formLayout()->addWidget(corpo, 1);
}

} // namespace talvo::finance
