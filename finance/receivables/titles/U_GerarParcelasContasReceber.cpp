/*
 * Turns the title open in the editor into further titles, one per instalment, after checking the
 * count and, in contract mode, the total. The opener calls PreparaNormal or PreparaContrato before
 * showing the window, and the mode is then remembered by whether the contract labels are hidden.
 * Leaving the count field and pressing OK apply the same cents comparison, but on OK a mismatch
 * ends the run. Each copy is inserted and committed in its own database block, so a run that stops
 * halfway leaves the earlier copies stored. ParcelasContrato wraps the same window for a caller
 * that has just a title's key.
 */
#include "finance/receivables/titles/U_GerarParcelasContasReceber.h"

#include "finance/receivables/titles/RegrasPaginas.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>

namespace talvo::finance {

namespace {

// Spliced into both the INSERT column list and the SELECT list of the copying block, so the two
// match by position and a column added here is copied without further change. The key, the number
// and both due dates are left out because the block supplies them itself.
const char* const kColunasCopiadas =
    "SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPENHO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA, "
    "CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR, MULTA, "
    "MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_RECEBIDO, ORIGEM, COMISSAO, PRAZO_RESPONSABILIDADE, "
    "USUARIO_REABERTURA, DATA_REABERTURA, NUMERO_TITULO_BANCO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, "
    "NUMERO_RECNO_DATAFLEX, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, OBSERVACAO, "
    "DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO, ID_ESPECIE_COBRANCA, "
    "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO";

QString valorTexto(double v)
{
    return format::FormatFloat(QStringLiteral("##,###,##0.00"), v);
}

// Money is compared in cents: 3 x 100.10 must match a contract of 300.30.
bool difereDoContrato(double contrato, int parcelas, double valor)
{
    // Each side is rounded to whole cents first, which drops the binary noise of the
    // multiplication. A contract of 300.30 and 3 x 100.10 both give 30030, while 3 x 100.00 gives
    // 30000 and counts as different.
    return qRound64(contrato * 100.0) != qRound64(parcelas * valor * 100.0);
}

} // namespace

// Builds the widgets and handlers; mode, dates and values come later from one of the Prepara
// methods. The editor is also kept in editor_, through which Edit1Exit and B_OKClick reach the
// title, so it must live as long as this window.
TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe* editor)
    : framework::TF_Single_Form(editor), editor_(editor)
{
    setObjectName(QStringLiteral("F_GerarParcelasContasReceber"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Receber"));
    B_OK = new dataaware::TSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"),
                                       ToolBar1);
    ToolBar1->add(B_OK);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    Edit1 = new QLineEdit(corpo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    VuvoduRadioGroup1 = new dataaware::TRadioGroup(QStringLiteral("VuvoduRadioGroup1"), QString(),
                                                   {QStringLiteral("Fixo"), QStringLiteral("Projeção Dias")}, 2, corpo);
    Edit2 = new QLineEdit(QStringLiteral("30"), corpo);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // Labels made without a text here (Label3, Label7, Label8, DBText1) are filled later by the
    // Prepara methods or by Edit1Exit.
    auto rotulo = [&](const char* nome, const QString& t = {}) {
        auto* l = new QLabel(t, corpo);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    Label3 = rotulo("Label3");
    Label4 = rotulo("Label4", QStringLiteral("Valor Parcela"));
    Label5 = rotulo("Label5", QStringLiteral("Valor Total Parcela"));
    Label6 = rotulo("Label6", QStringLiteral("Valor Contrato"));
    Label7 = rotulo("Label7");
    Label8 = rotulo("Label8");
    DBText1 = rotulo("DBText1");
    g->addWidget(new QLabel(QStringLiteral("Parcelas"), corpo), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(VuvoduRadioGroup1, 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Prazo"), corpo), 3, 0);
    g->addWidget(Edit2, 3, 1);
    g->addWidget(Label3, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor"), corpo), 4, 0);
    g->addWidget(Label7, 4, 1);
    g->addWidget(Label4, 5, 0);
    g->addWidget(Label5, 6, 0);
    g->addWidget(Label8, 6, 1);
    g->addWidget(Label6, 7, 0);
    g->addWidget(DBText1, 7, 1);
    formLayout()->addWidget(corpo, 1);
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    VuvoduRadioGroup1->OnClick = [this](QObject*) { VuvoduRadioGroup1Click(); };
    // Qt sends editingFinished on Enter as well as on loss of focus, so the count is checked in
    // both cases.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { Edit1Exit(); }); });
    resize(380, 280);
}

// Hiding the four contract labels is what makes modoContrato() answer false, so it is part of the
// mode and not just of the looks.
void TF_GerarParcelasContasReceber::PreparaNormal(const QDate& vencimentoOriginal, double valor)
{
    Label3->setText(vencimentoOriginal.toString(QStringLiteral("dd/MM/yyyy")));
    Label7->setText(valorTexto(valor));
    Edit1->setText(QStringLiteral("1"));
    for (QLabel* l : {Label5, Label8, Label6, DBText1})
        l->setVisible(false);
    // The click handler is called by hand so that the fields match the new index even if setting
    // the index raises no click.
    VuvoduRadioGroup1->SetItemIndex(1);
    VuvoduRadioGroup1Click();
}

// Leaves the count empty for the user to type. The contract's value is kept as a number in
// valorContrato_ for the comparisons; DBText1 holds just its formatted text.
void TF_GerarParcelasContasReceber::PreparaContrato(const QDate& vencimentoOriginal, double valor, double valorContrato)
{
    Label3->setText(vencimentoOriginal.toString(QStringLiteral("dd/MM/yyyy")));
    Label7->setText(valorTexto(valor));
    valorContrato_ = valorContrato;
    DBText1->setText(valorTexto(valorContrato));
    for (QLabel* l : {Label5, Label8, Label6, DBText1})
        l->setVisible(true);
    VuvoduRadioGroup1->SetItemIndex(0);
    VuvoduRadioGroup1Click();
}

bool TF_GerarParcelasContasReceber::modoContrato() const
{
    // isHidden() reports an explicit hide on the label itself. isVisible() would also be false
    // while the window has not been shown yet, and contract mode would then be missed.
    return !Label6->isHidden();
}

void TF_GerarParcelasContasReceber::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Clears the key left by an earlier showing, so that it is not taken for a result of this one.
    v_new_sequencial = 0;
}

// A fixed date needs the base due date on view and no number of days; the projection needs the
// days instead. Index 0 is "Fixo".
void TF_GerarParcelasContasReceber::VuvoduRadioGroup1Click()
{
    const bool fixo = VuvoduRadioGroup1->ItemIndex() == 0;
    Label3->setVisible(fixo);
    Edit2->setVisible(!fixo);
}

// Checks the count when the field is left and refreshes the total. It warns and returns the focus
// but blocks nothing for good, which is why B_OKClick compares again.
void TF_GerarParcelasContasReceber::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::mtError, {ui::mbOK});
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Label4->setVisible(true);
    const double valor = editor_->Titulos()->Q_Titulo_Receber->FieldByName(QStringLiteral("VALOR"))->AsFloat();
    // A text that is no number counts as 0 here: the total becomes zero and, in contract mode, the
    // comparison with any non-zero contract fails.
    const int n = format::StrToIntDef(Edit1->text().trimmed(), 0);
    if (!Label8->isHidden())
        Label8->setText(valorTexto(n * valor));
    if (modoContrato() && difereDoContrato(valorContrato_, n, valor)) {
        ui::MessageDlg(QStringLiteral("Valor total parcelas diferente do valor do contrato !"), ui::mtError, {ui::mbOK});
        Edit1->setFocus(Qt::OtherFocusReason);
    }
}

// Creates the instalments in one loop: draw a key, work out the number, refuse a duplicate, list
// the key, insert and commit. The checks on the count and the contract come before the first
// insert, so failing them creates nothing.
void TF_GerarParcelasContasReceber::B_OKClick(QObject*)
{
    const int n = format::StrToInt(Edit1->text(), QStringLiteral("Parcelas"));
    if (ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    db::Query& t = *editor_->Titulos()->Q_Titulo_Receber;
    // The copies are made by the database from the stored row, so pending changes in the editor
    // have to be saved first or the instalments would carry the old values. The value is read
    // after this for the same reason.
    if (t.State() == db::dsInsert || t.State() == db::dsEdit)
        editor_->Grava();
    const double valor = t.FieldByName(QStringLiteral("VALOR"))->AsFloat();
    int k = n;
    if (modoContrato()) {
        if (difereDoContrato(valorContrato_, n, valor)) {
            ui::MessageDlg(QStringLiteral("Valor total parcelas diferente do valor do contrato !"), ui::mtError, {ui::mbOK});
            Edit1->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The title itself is the first instalment here. A contract of 300.00 over a title of
        // 100.00 with a count of 3 creates 2 copies, and a count of 1 creates none; in normal mode
        // a count of 3 creates 3 copies beside the title.
        k = n - 1;
    }
    const QVariant chave = t.FieldByName(QStringLiteral("CHAVE"))->Value();
    QDate base = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->AsDateTime().date();
    const bool projecao = VuvoduRadioGroup1->ItemIndex() == 1;
    PartesNumero partes;
    int c = 0;
    for (int i = 1; i <= k; ++i) {
        // The date moves on from the previous instalment, not from the title each time. From 10/01
        // with 30 days, the copies fall due on 09/02 and, outside a leap year, 11/03. In "Fixo"
        // every copy keeps the title's original due date.
        if (projecao)
            base = base.addDays(format::StrToInt(Edit2->text(), QStringLiteral("Prazo")));
        v_new_sequencial = double(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_titulo_receber")));
        // The source title's number is split once, on the first pass; later passes reuse the
        // prefix and count the instalment up by one. The outer join (+) keeps the title in the
        // result even if its company has no row in PARAMETROS.
        if (i == 1) {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().setLines({QStringLiteral("SELECT /*PRG #6085*/ T.NUMERO_TITULO, T.CODIGO_EMPRESA, P.SEPARADOR_SUFIXO_PARCELA,"),
                              QStringLiteral("       P.FORMATO_SUFIXO_PARCELA"),
                              QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.PARAMETROS P"),
                              QStringLiteral(" WHERE P.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA"),
                              QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = :CHAVE")});
            q.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
            q.Open();
            partes = DecompoeNumeroTitulo(q.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(),
                                          q.FieldByName(QStringLiteral("SEPARADOR_SUFIXO_PARCELA"))->AsString());
            c = PrimeiraParcelaNova(partes.parcela);
        } else {
            ++c;
        }
        const double empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        v_numero_titulo = frame::ObtemNumeroTituloFormatado(partes.prefixo, QString(), QString(), empresa, c);
        // A title counts as the same when number, company, kind, client and issue day agree. TRUNC
        // drops the time of day, so two issue times on one day still collide.
        db::Query duplicado;
        duplicado.SetDatabase(&frame::Data_Base());
        duplicado.SQL().setLines({QStringLiteral("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER"),
                                  QStringLiteral(" WHERE NUMERO_TITULO = :NUMERO_TITULO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                  QStringLiteral("   AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE"),
                                  QStringLiteral("   AND TRUNC(DATA_EMISSAO) = TRUNC(:DATA_EMISSAO)"),
                                  QStringLiteral("   AND CODIGO_CLIENTE = :CODIGO_CLIENTE")});
        duplicado.ParamByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(v_numero_titulo);
        duplicado.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresa);
        duplicado.ParamByName(QStringLiteral("ESPECIE"))->SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->Value());
        duplicado.ParamByName(QStringLiteral("DATA_EMISSAO"))->SetValue(t.FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
        duplicado.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
        duplicado.Open();
        if (duplicado.Fields()[0]->AsInteger() > 0) {
            ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, "
                                          "cliente, data emissão, espécie e empresa!"),
                           ui::mtWarning, {ui::mbOK});
            // Ends the whole run at the first clash. Copies made by earlier passes are already
            // committed and stay.
            return;
        }
        // The key is listed before the title exists. RelacionaTitulosNota joins the list with the
        // titles stored, so a key whose insert fails below is passed over there.
        frame::InsereClausulaIn(33, v_new_sequencial);
        try {
            db::Query bloco;
            bloco.SetDatabase(&frame::Data_Base());
            const QString colunas = QString::fromLatin1(kColunasCopiadas);
            // Insert and COMMIT travel in one PL/SQL block. The same :VENCIMENTO goes into the
            // original and the current due date, so a copy starts with both equal.
            bloco.SQL().setLines({QStringLiteral("BEGIN"),
                                  QStringLiteral("  INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,"),
                                  QStringLiteral("    DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, ") + colunas + QStringLiteral(")"),
                                  QStringLiteral("  SELECT :NOVO, :NUMERO_TITULO, TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'),"),
                                  QStringLiteral("         TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), ") + colunas,
                                  QStringLiteral("    FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE;"),
                                  QStringLiteral("  COMMIT;"),
                                  QStringLiteral("END;")});
            bloco.ParamByName(QStringLiteral("NOVO"))->SetAsFloat(v_new_sequencial);
            bloco.ParamByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(v_numero_titulo);
            // This mask has to agree with the 'DD/MM/YYYY' that TO_DATE uses in the block, since
            // the date travels as text.
            bloco.ParamByName(QStringLiteral("VENCIMENTO"))->SetAsString(base.toString(QStringLiteral("dd/MM/yyyy")));
            bloco.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
            bloco.ExecSQL();
        } catch (...) {
            // The key drawn above names no stored title after a failure, so it is cleared before
            // the exception goes on and ends the loop.
            v_new_sequencial = 0;
            throw;
        }
    }
    ui::MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), ui::mtWarning, {ui::mbOK});
    Edit1->setFocus(Qt::OtherFocusReason);
}

// Builds a titles list just to have the title's dataset and editor at hand, and returns the window
// unshown; the caller shows it.
TF_GerarParcelasContasReceber* ParcelasContrato(double chave, double valorContrato)
{
    // Building the list also points the global F_Titulo_Receber_Novo at it and empties the list
    // under key 33.
    auto* lista = new TF_Titulo_Receber_Novo();
    db::Query& t = *lista->Q_Titulo_Receber;
    t.Close();
    t.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(chave);
    // All three situations are switched on so that the title asked for is not filtered out by
    // being settled or overdue.
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.ParamByName(QString::fromLatin1(s))->SetAsString(QStringLiteral("S"));
    t.Open();
    auto* janela = new TF_GerarParcelasContasReceber(lista->F_Detalhe);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // The window hangs under the list's editor, so the list cannot be deleted while the window is
    // still being destroyed; deleteLater puts that off until control is back in the event loop.
    QObject::connect(janela, &QObject::destroyed, lista, &QObject::deleteLater);
    janela->PreparaContrato(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->AsDateTime().date(),
                            t.FieldByName(QStringLiteral("VALOR"))->AsFloat(), valorContrato);
    return janela;
}

} // namespace talvo::finance
