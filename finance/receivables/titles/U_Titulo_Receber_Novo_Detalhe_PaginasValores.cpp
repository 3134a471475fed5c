// The title editor's amounts: interest, fine, discount and currency, the receipt summary,
// and the manual approval.

#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "finance/receivables/titles/RegrasPaginas.h"
#include "finance/receivables/titles/RelatorioTituloReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>

namespace talvo::finance {

using namespace paginas_titulo;

// Asks the database for the index's value on the server's date at midnight, so a wrong clock on
// the workstation does not change the rate. Without a row it returns 1.0, which leaves an amount
// unchanged when multiplied.
double TF_Titulo_Receber_Novo_Detalhe::CotacaoIndiceHoje(double indice)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT TALVO_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"));
    q.ParamByName(QStringLiteral("INDICE"))->SetAsFloat(indice);
    q.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    q.Open();
    return q.IsEmpty() ? 1.0 : q.Fields()[0]->AsFloat();
}

// Looks up the currency symbol by index code; a null result turns into an empty text.
QString TF_Titulo_Receber_Novo_Detalhe::CifraMoeda(double indice)
{
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"),
                                   QString(), indice)
        .toString();
}

// The discount and its date open and close together, with the background painted to match.
// AjustaDataDesconto reads the enabled state set here, so a discount locked by an instruction also
// governs what happens to the date.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool on)
{
    DBEdit7->setEnabled(on);
    DBDateEdit4->setEnabled(on);
    pinta(DBEdit7, on ? clWindow : clMenu);
    pinta(DBDateEdit4, on ? clWindow : clMenu);
}

// The button is closed along with the field; otherwise a place could still be picked through it
// while typing is locked.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool on)
{
    DBEdit11->setEnabled(on);
    b_Local->SetEnabled(on);
    pinta(DBEdit11, on ? clWindow : clMenu);
}

// Settles the discount date from the discount itself: the rule says whether the date must be
// emptied and whether it may be typed.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!t.Active())
        return;
    // The namespace is spelled out because the plain name would find this very method instead of
    // the free function.
    const DataDesconto d = finance::AjustaDataDesconto(DBEdit7->isEnabled(), t.FieldByName(QStringLiteral("DESCONTO"))->Value());
    // The date can be cleared only while the title is being edited; the look of the field is
    // adjusted in either case.
    if (d.limpa && editando())
        t.FieldByName(QStringLiteral("DATA_DESCONTO"))->Clear();
    DBDateEdit4->SetReadOnly(!d.editavel);
    pinta(DBDateEdit4, d.editavel ? clWindow : clMenu);
}

// Opens the date while the discount is being typed, before its value is known. DBEdit7Exit closes
// it again if the final value does not allow a date.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter(QObject*)
{
    DBDateEdit4->SetReadOnly(false);
    pinta(DBDateEdit4, clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(QObject*)
{
    db::Field* desconto = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("DESCONTO"));
    // A discount left blank is stored as 0, and this comes before the date is adjusted so that the
    // rule judges the final value.
    if (editando() && desconto->IsNull())
        desconto->SetAsFloat(0);
    AjustaDataDesconto();
}

// The panel in national currency always stays; only the quotation and the foreign currency panels
// come and go.
void TF_Titulo_Receber_Novo_Detalhe::ExibePainelMoedaEstrangeira(bool exibe)
{
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(exibe);
    pMoedaEstrangeira->setVisible(exibe);
}

// Shows the two symbol texts only when the title's index differs from the configured national
// currency.
void TF_Titulo_Receber_Novo_Detalhe::MostraSimboloNacional()
{
    const db::Field* indice = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_INDICE"));
    const bool estrangeira = indice->AsInteger() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    DBTextMoeda1->setVisible(estrangeira);
    DBTextMoeda2->setVisible(estrangeira);
}

// Leaving the charge kind fills in its description, then decides who supplies the bank, the daily
// interest and the fine: the charge kind or the user. Outside edit it does nothing, since it
// writes to the title.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant id = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value();
    t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        ->SetValue(id.isNull() ? QVariant(QStringLiteral("< Todos >"))
                               : frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), id));
    // With any choice but the first, the charge kind dictates nothing, so all three stay open. The
    // rates held in mora and multa are not touched on this path.
    if (VuvoduDBRadioGroup1->ItemIndex() != 0) {
        habilita(DBEdit27, b_banco, true);
        habilita(DBEdit6, nullptr, true);
        habilita(DBEdit5, nullptr, true);
    } else {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT TIPO, CODIGO_BANCO, NVL(PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA,"),
                          QStringLiteral("       NVL(MULTA, 0) MULTA FROM TALVO_FIN.ESPECIE_COBRANCA"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :ID")});
        q.ParamByName(QStringLiteral("ID"))->SetValue(id);
        q.Open();
        // Runs for both outcomes and before the bank is set, so that it cannot undo what the
        // bank's own handlers fill in afterwards.
        LimpaContaTitulo();
        // Only a charge kind of type CO brings its own bank and rates. A null id, an unknown one
        // or another type sets both rates to 0 and leaves the fields to the user.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("TIPO"))->AsString() != QLatin1String("CO")) {
            habilita(DBEdit27, b_banco, true);
            mora = multa = 0;
            habilita(DBEdit6, nullptr, true);
            habilita(DBEdit5, nullptr, true);
        } else {
            t.FieldByName(QStringLiteral("CODIGO_BANCO"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value());
            // A bank set by code raises no focus events, so its exit and enter handlers are called
            // by hand, as if the user had typed it. Only then is the field locked.
            DBEdit27Exit(DBEdit27);
            DBEdit27Enter(DBEdit27);
            habilita(DBEdit27, b_banco, false);
            // The rates stay in members, and no interest or fine is written to the title here.
            // DBEdit4Exit turns them into amounts when the title's value is left, so this must run
            // before it for new rates to count.
            mora = q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA"))->AsFloat();
            multa = q.FieldByName(QStringLiteral("MULTA"))->AsFloat();
        }
    }
    PageControl1Change();
}

// Leaving the amount converts it while the title is new, shows the panels that suit its currency,
// and works out interest and fine. The conversion is skipped for a title already stored, but the
// other steps still run.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    auto f = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    const double valor = f("VALOR")->AsFloat();
    if (t.State() == db::dsInsert) {
        Q_Cotacao->Close();
        Q_Cotacao->ParamByName(QStringLiteral("HOJE"))->SetValue(f("DATA_EMISSAO")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("ORIGEM"))->SetAsString(VuvoduDBRadioGroup1->Value());
        Q_Cotacao->ParamByName(QStringLiteral("VALOR"))->SetValue(f("VALOR")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("CODIGO_INDICE"))->SetValue(f("CODIGO_INDICE")->Value());
        Q_Cotacao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetValue(f("CHAVE")->Value());
        // The net received values come from the summary when it is open with a row; otherwise 0 is
        // passed, as for a title without receipts.
        const bool resumo = Q_Resumo->Active() && !Q_Resumo->IsEmpty();
        for (const char* c : {"VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"})
            Q_Cotacao->ParamByName(QString::fromLatin1(c))
                ->SetAsFloat(resumo ? Q_Resumo->FieldByName(QString::fromLatin1(c))->AsFloat() : 0);
        Q_Cotacao->ParamByName(QStringLiteral("VALOR_TOTAL"))->SetValue(f("VALOR_TOTAL_CONVERTIDO")->Value());
        Q_Cotacao->Open();
        // This rate is that of the server's date, while Q_Cotacao works from the issue date, so
        // the two may differ. The amounts use this rate; VALOR_CAMBIO and COTACAO_HOJE come from
        // Q_Cotacao.
        const double hoje = CotacaoIndiceHoje(f("CODIGO_INDICE")->AsFloat());
        // For 100 at a rate of 5.25, the open, converted and updated values become 525 and
        // VALOR_TOTAL_CONVERTIDO stays at 100 in the title's own currency. With index code 1 the
        // open value and that total are left alone.
        if (f("CODIGO_INDICE")->AsInteger() != 1) {
            f("VALOR_ABERTO")->SetAsFloat(valor * hoje);
            f("VALOR_TOTAL_CONVERTIDO")->SetAsFloat(valor);
        }
        f("VALOR_CONVERTIDO")->SetAsFloat(valor * hoje);
        f("VALOR_ATUALIZADO")->SetAsFloat(valor * hoje);
        f("VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO"))->Value());
        f("COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE"))->Value());
    }
    const double indice = f("CODIGO_INDICE")->AsFloat();
    if (f("CODIGO_INDICE")->AsInteger() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt()) {
        ExibePainelMoedaEstrangeira(true);
        lbMoedaEstrangeira->setText(CifraMoeda(indice));
    } else {
        ExibePainelMoedaEstrangeira(false);
    }
    if (VuvoduDBRadioGroup1->ItemIndex() != 0)
        return;
    // Uses the rates left by DBEdit8Exit and the configured methods of calculation. Each result is
    // optional: a filled one is written to the title and locks its field, an empty one leaves the
    // field to the user. With interest filled and the fine empty, DBEdit6 closes and DBEdit5
    // opens.
    const Encargos e = CalculaEncargos(valor, mora, multa, frame::ValorConfiguracao(QStringLiteral("CALCULO_MORA")).toString(),
                                       frame::ValorConfiguracao(QStringLiteral("CALCULO_MULTA")).toString());
    if (e.moraDiaria && editando())
        f("MORA_DIARIA")->SetAsFloat(*e.moraDiaria);
    // The lock does not depend on the edit state, so a title opened only for viewing shows the
    // same fields closed.
    habilita(DBEdit6, nullptr, !e.moraDiaria);
    if (e.multa && editando())
        f("MULTA")->SetAsFloat(*e.multa);
    habilita(DBEdit5, nullptr, !e.multa);
}

// While the title is new, or when gerou_parcela is 1, the due date follows the original due date.
// For other titles the two may differ, so the handler leaves the due date as it is.
void TF_Titulo_Receber_Novo_Detalhe::VuvoduDBDateTimeEdit2Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (t.State() != db::dsInsert && gerou_parcela != 1)
        return;
    if (!editando())
        return;
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->Value());
    // Disabled because its value has just been copied. A disabled widget cannot take the focus in
    // Qt, so the focus is sent on to the currency field explicitly.
    DBDateEdit3->setEnabled(false);
    DBEdit13->setFocus(Qt::OtherFocusReason);
}

// Leaving the currency refreshes what hangs on it: the symbols, the description, the day's
// quotation and the number format of the amounts. Description and quotation are written to the
// title and so wait for edit state; the rest is display and runs regardless.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE"))->Value();
    const bool estrangeira = indice.toInt() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt();
    MostraSimboloNacional();
    if (editando()) {
        nomeDaTabela("DESCRICAO_INDICE", QStringLiteral("SELECT DESCRICAO FROM TALVO_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO"),
                     indice);
        // A null index converts to 0 and would pass for a foreign currency, so it is excluded
        // before a quotation is asked for.
        if (estrangeira && !indice.isNull()) {
            // The database builds the whole text. The mask keeps five decimals, so 5.25 appears as
            // 5.25000 with the session's decimal sign, and it has room for four digits before it.
            t.FieldByName(QStringLiteral("COTACAO_DIA"))
                ->SetValue(le({QStringLiteral("SELECT /*PRG #4050*/ trunc(sysdate) || ' - R$ ' || "
                                              "TO_CHAR(talvo_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9999D00000') "
                                              "Cotacao_Dia From dual")},
                              {{QStringLiteral("codigo_indice"), indice}}));
            pnCotacaoDia->setVisible(true);
        } else {
            pnCotacaoDia->setVisible(false);
        }
    }
    // The format of VALOR serves as the model, so the amounts read alike after a change of
    // currency. FindField passes over names the query lacks, where FieldByName would expect them
    // to exist.
    const QString formato = t.FieldByName(QStringLiteral("VALOR"))->DisplayFormat();
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        if (db::Field* f = t.FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(formato);
    // The receipt history names its received value VALOR_RECEBIDO once its page
    // lists it; the shell's own query calls it VALOR.
    if (Q_Baixa->Active()) {
        db::Field* f = Q_Baixa->FindField(QStringLiteral("VALOR_RECEBIDO"));
        if (!f)
            f = Q_Baixa->FindField(QStringLiteral("VALOR"));
        if (f)
            f->SetDisplayFormat(formato);
    }
}

// Values the loss or gain in the chosen index: the title's open amount times the index on its due
// date, so 1000 open at 5 gives 5000. Both come from the stored title, so an amount typed but not
// yet saved is not counted.
void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox1Exit(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!editando())
        return;
    const QVariant v = le({QStringLiteral("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, NULL)"),
                           QStringLiteral("       * TALVO_FIN.VALOR_INDICE(:INDICE, T.DATA_VENCIMENTO)"),
                           QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE")},
                          {{QStringLiteral("INDICE"), t.FieldByName(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"))->Value()},
                           {QStringLiteral("CHAVE"), t.FieldByName(QStringLiteral("CHAVE"))->Value()}});
    t.FieldByName(QStringLiteral("VALOR_LUCRO_PERDA"))->SetValue(v);
}

// Fills the receipt summary and its captions. The order is fixed: the configuration supplies the
// two international currencies, the summary is opened with them, and the captions are then built
// for the same pair.
void TF_Titulo_Receber_Novo_Detalhe::MontaResumo()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    const QVariant chave = t.FieldByName(QStringLiteral("CHAVE"))->Value();
    Q_ConfigTalvo->Close();
    Q_ConfigTalvo->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    Q_ConfigTalvo->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(chave);
    // Without a configuration row the currencies go in as null, and the summary is still opened.
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1"))
        ->SetValue(Q_ConfigTalvo->IsEmpty() ? QVariant() : Q_ConfigTalvo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1"))->Value());
    Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2"))
        ->SetValue(Q_ConfigTalvo->IsEmpty() ? QVariant() : Q_ConfigTalvo->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2"))->Value());
    Q_Resumo->Open();
    // Set again after each opening, next to the query it belongs to.
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
        Q_Resumo->FieldByName(QString::fromLatin1(c))->SetDisplayFormat(QStringLiteral(",0.00"));

    // Reads the currency symbols in a single row. Each is a subquery, so a currency without an
    // index row gives a null symbol instead of dropping the row, and m.existe depends only on the
    // configuration being there.
    db::Query cifras;
    cifras.SetDatabase(&frame::Data_Base());
    cifras.SQL().setLines(
        {QStringLiteral("SELECT /*PRG #4050*/"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) CIFRA_ESTRANGEIRA2,"),
         QStringLiteral("       C.CONTA_MOEDA_INTERNACIONAL,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = :MOEDA1) CIFRA_INTERNACIONAL1,"),
         QStringLiteral("       (SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = :MOEDA2) CIFRA_INTERNACIONAL2"),
         QStringLiteral("  FROM TALVO.CONFIG_TALVO C")});
    // Taken from the summary's own parameters, so that the captions name the currencies the
    // amounts were computed in.
    cifras.ParamByName(QStringLiteral("MOEDA1"))->SetValue(Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL1"))->Value());
    cifras.ParamByName(QStringLiteral("MOEDA2"))->SetValue(Q_Resumo->ParamByName(QStringLiteral("MOEDA_INTERNACIONAL2"))->Value());
    cifras.Open();
    MoedasResumo m;
    m.existe = !cifras.IsEmpty();
    if (m.existe) {
        auto s = [&cifras](const char* c) { return cifras.FieldByName(QString::fromLatin1(c))->AsString(); };
        m.cifraNacional = s("CIFRA_NACIONAL");
        m.cifraEstrangeira1 = s("CIFRA_ESTRANGEIRA1");
        m.cifraEstrangeira2 = s("CIFRA_ESTRANGEIRA2");
        m.contaMoedaInternacional = cifras.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL"))->AsInteger();
        m.cifraInternacional1 = s("CIFRA_INTERNACIONAL1");
        m.cifraInternacional2 = s("CIFRA_INTERNACIONAL2");
        lbMoedaNacional->setText(QStringLiteral("Moeda Nacional (") + m.cifraNacional + QStringLiteral(") "));
        lbMoedaEstrangeira->setText(t.FieldByName(QStringLiteral("CIFRA"))->AsString());
        ExibePainelMoedaEstrangeira(t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsInteger()
                                    != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toInt());
    }
    // The rule also receives the present state of the two captions. isHidden tells whether the
    // caption itself was hidden; isVisible would also be false whenever its page is not showing,
    // and would give the rule a wrong state.
    const LinhasEstrangeiras l = MontaLinhasEstrangeiras(m, !LbEstrangeira1->isHidden(), !LbEstrangeira2->isHidden());
    LbEstrangeira1->setVisible(l.mostra1);
    LbEstrangeira2->setVisible(l.mostra2);
    // An empty caption from the rule means no new text, so the label keeps the one it had.
    if (!l.rotulo1.isEmpty())
        LbEstrangeira1->setText(l.rotulo1);
    if (!l.rotulo2.isEmpty())
        LbEstrangeira2->setText(l.rotulo2);
    // The value beside a hidden caption goes with it.
    auto* g = static_cast<QGridLayout*>(pMoedaNacional->layout());
    // The values are found by position: rows 3 and 4, column 1 of the grid, for the first and
    // second foreign caption. Moving them in the layout means changing these numbers, and the
    // panel must keep a grid layout for the cast to hold.
    for (int linha : {3, 4})
        if (QLayoutItem* i = g->itemAtPosition(linha, 1))
            i->widget()->setVisible(linha == 3 ? l.mostra1 : l.mostra2);
}

// A settled title has no use for today's quotation, so it is set to 0. This needs the summary
// opened by MontaResumo.
void TF_Titulo_Receber_Novo_Detalhe::ZeraCotacaoLiquidado()
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (!Q_Resumo->Active() || Q_Resumo->IsEmpty() || !editando())
        return;
    // Nothing open is not enough; something must have been received. Open 0 with 150 net received
    // clears the quotation, while open 0 with no receipts, as after a full abatement, keeps it.
    if (t.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat() == 0
        && (Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_N"))->AsFloat() > 0
            || Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_E1"))->AsFloat() > 0
            || Q_Resumo->FieldByName(QStringLiteral("VALOR_LIQUIDO_E2"))->AsFloat() > 0))
        t.FieldByName(QStringLiteral("COTACAO_HOJE"))->SetAsFloat(0);
}

// ---- manual approval ----

void TF_Titulo_Receber_Novo_Detalhe::ExibeAprovacao()
{
    // Before the form is on screen nothing is decided, so the method has to be called once it is
    // showing.
    if (!isVisible())
        return;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    // Approval is required only if the parameter row exists and says 1; a closed or empty query
    // counts as not required.
    const bool exige = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
        && Q_Parametros->FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS"))->AsInteger() == 1;
    // The button and the state panel appear together, and only for a title marked manual under the
    // first choice of the group.
    const bool mostra = exige && t.FieldByName(QStringLiteral("MANUAL"))->AsInteger() == 1 && VuvoduDBRadioGroup1->ItemIndex() == 0;
    B_EnviarAprovacao->setVisible(mostra);
    pnlSituacaoAprovacao->setVisible(mostra);
    if (!mostra)
        return;
    CorSituacaoAprovacao();
    const bool pendente = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString() == QLatin1String("P");
    // The caption is more than display: B_EnviarAprovacaoClick compares it to know which way to
    // go. A change of wording has to be made in both methods.
    B_EnviarAprovacao->setText(pendente ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"));
    B_EnviarAprovacao->setToolTip(pendente ? QStringLiteral("Enviar Título para Aprovação")
                                           : QStringLiteral("Retornar Enviar Título Edição"));
}

// Colours the approval state: blue for P, yellow with black letters for N, green for A and red for
// R. An empty state is shown as P, and an unknown one also keeps the blue.
void TF_Titulo_Receber_Novo_Detalhe::CorSituacaoAprovacao()
{
    QString s = titulos_->Q_Titulo_Receber->FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString();
    if (s.isEmpty())
        s = QStringLiteral("P");
    // The notes beside the colours hold the bytes as blue, green, red, the reverse of QColor's
    // arguments: $E4782B is red 2B, green 78 and blue E4.
    QColor fundo(0x2B, 0x78, 0xE4); // $E4782B
    QColor letra(Qt::white);
    // Reset at each call, so the caption does not stay at the rejected wording when the state
    // moves on from R.
    Label36->setText(QStringLiteral("Aprovação"));
    if (s == QLatin1String("N")) {
        fundo = Qt::yellow;
        letra = Qt::black;
    } else if (s == QLatin1String("A")) {
        fundo = QColor(0x00, 0x9E, 0x0F); // $0F9E00
    } else if (s == QLatin1String("R")) {
        fundo = Qt::red;
        Label36->setText(QStringLiteral("Reprovação"));
    }
    // Works on a copy of the present palette, so that only the background and the letters change.
    QPalette p = edtSituacaoAprovacao->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, letra);
    edtSituacaoAprovacao->setPalette(p);
}

// Moves a manual title between P, open for editing, and N, waiting for approval, after asking the
// user. The state is stored first and the screen brought in line only after that succeeds.
void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    auto f = [&t](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    // Unsaved changes are stored first, because the update and the report work from the title's
    // key and would otherwise miss what was just typed.
    if (editando()) {
        if (frame::RegistroAlterado(&t))
            Grava();
        if (!editando())
            t.Edit();
    }
    // A title already settled cannot change its approval. Abort leaves the handler by an
    // exception, outside the try below, so no failure message follows this one.
    if (!f("DATA_BAIXA")->IsNull()) {
        ui::MessageDlg(QStringLiteral("Operação não permitida! O Título já foi baixado."), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    const QString situacao = f("SITUACAO_APROVACAO")->AsString();
    // While a request is waiting it cannot be withdrawn here; the approval process has to finish
    // first. What reaches the question is therefore a title in another state, such as P, A or R.
    if (situacao == QLatin1String("N")) {
        ui::MessageDlg(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                                      "processo de Aprovação para Reabrir e realizar novas alterações!."),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    // The direction comes from the caption set by ExibeAprovacao. An approved title shows the
    // return caption, so envia is false, the question speaks of removing the approval, and the new
    // state is P.
    const bool envia = B_EnviarAprovacao->text() == QStringLiteral("Enviar Aprovação");
    const QString pergunta = situacao == QLatin1String("A")
        ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
        : QStringLiteral("Deseja ") + (envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição"))
            + QStringLiteral(" o Título à Receber?");
    if (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    const QVariant chave = f("CHAVE")->Value();
    db::Database& base = frame::Data_Base();
    try {
        // The new state and its attachment are stored together: a report that fails
        // leaves the title as it was.
        const bool propria = !base.InTransaction();
        // A transaction is opened only if none is running, and only one opened here is committed
        // below. Inside an outer transaction the commit is left to whoever started it.
        if (propria)
            base.StartTransaction();
        try {
            db::Query q;
            q.SetDatabase(&base);
            // The approver and the date are cleared in both directions, since an earlier approval
            // does not hold for the new state.
            q.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER"),
                              QStringLiteral("   SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVA = NULL, USUARIO_APROVA = NULL"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")});
            q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(envia ? QStringLiteral("N") : QStringLiteral("P"));
            q.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
            q.ExecSQL();
            // Only sending produces the report, and it runs after the update, so within this
            // transaction it sees the new state.
            if (envia)
                titulos_->GeraRelatorio(1, frame::DataServidor().date(), chave.toDouble());
            if (propria)
                base.Commit();
        } catch (...) {
            // Catches every kind of exception so that none skips the rollback, then passes it on
            // to the handlers below.
            if (base.InTransaction())
                base.Rollback();
            throw;
        }
        // Changed only once the database work has succeeded. After a failure the caption still
        // names the original direction, so the next click tries the same thing again.
        B_EnviarAprovacao->setText(envia ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
        B_EnviarAprovacao->setToolTip(envia ? QStringLiteral("Retornar Enviar Título Edição")
                                            : QStringLiteral("Enviar Título para Aprovação"));
        if (!editando())
            t.Edit();
        // Repeats in the open record what the update stored, so that the screen agrees with the
        // database without reading the title again. The edit state above is needed for these
        // assignments.
        f("SITUACAO_APROVACAO")->SetAsString(envia ? QStringLiteral("N") : QStringLiteral("P"));
        f("DESCRICAO_SITUACAO_APROVACAO")->SetAsString(envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
        f("USUARIO_APROVA")->Clear();
        f("DATA_APROVA")->Clear();
        f("SITUACAO_APROVA")->SetValue(f("SITUACAO_APROVACAO")->Value());
        CorSituacaoAprovacao();
        // The title is closed to editing while it waits for approval and opened again on its
        // return to P.
        LiberaEdicao(!envia);
    } catch (const ui::SilentAbort&) {
        // Stands before the general handler so that a silent abort travels on without an error
        // message.
        throw;
    } catch (const std::exception& e) {
        // Reached after the rollback when the update or the report failed; the error's text is
        // read as UTF-8 to keep its accents.
        ui::MessageDlg(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()),
                       ui::mtError, {ui::mbOK});
    }
}

} // namespace talvo::finance
