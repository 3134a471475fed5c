// The header fields of the stand-alone invoice editor: the order category with the
// layout it decides and the numbering, the number proposal, the client, carrier,
// order, activity and weighing checks, the description look-ups, the search buttons,
// and the referenced coupon and referenced note.

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <QDate>

namespace talvo::standalone_invoice {

namespace {

// Many exit rules below return early or skip their writes when this is false, so tabbing through a
// note that is merely displayed leaves it unchanged. The state is asked again at each call,
// because one handler can itself move the note from browsing into editing.
bool emEdicao(const db::DataSet& d)
{
    return d.State() == db::dsEdit || d.State() == db::dsInsert;
}

// Qt remembers setFocus on a widget that is not on screen and gives it the focus once it is shown.
// The visibility test prevents that late jump, for example when the edit sits on a tab that is not
// the current one.
void focaSePuder(QWidget* w)
{
    if (w->isVisible() && w->isEnabled())
        w->setFocus();
}

// F3 in `edit` clicks `botao` when `pode` allows it.
void ligaF3(dataaware::TDBEdit* edit, dataaware::TSpeedButton* botao, std::function<bool()> pode)
{
    // The condition is a function and not a bool because it must be judged at the key press: the
    // note's state and the button's enabling change long after this wiring has run. The click goes
    // through the button, so the key and the mouse share one handler.
    edit->OnKeyDown = [botao, pode = std::move(pode)](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && pode())
            botao->Click();
    };
}

// Writes a number as plain digits for statement text, with no exponent and no decimals. 1234567
// gives "1234567", where Qt's default format would give "1.23457e+06". A fraction is rounded, and
// the result does not depend on the locale.
QString numeroSql(double v)
{
    return QString::number(v, 'f', 0);
}

// The coupon statement: coupons of the equipment linked to a stand-alone note, and
// stand-alone notes of model '2D' of the same equipment. With `literais` the four
// values are written as numbers and a date (the search window takes text only);
// otherwise they are bound as :SEQUENCIAL_PDV, :DATA_EMISSAO, :NUMERO and :ID_NOTA.
QString sqlCupons(bool literais, double pdv, const QDate& data, double numero, double idNota)
{
    // Both halves return the same six columns in the same order, and callers take the sixth, the
    // note's id. The second half requires id_cupom to be null, so a note already listed through
    // its coupon does not come back as a note of its own. A 0 in :NUMERO or :ID_NOTA makes its OR
    // true and switches that filter off. ORDER BY 2 sorts by the number column, since a UNION is
    // ordered by its result and not by one half's tables.
    QString sql = QStringLiteral(
        "SELECT c.especie \"Espécie\", NVL(c.numero_documento, c.numero_cupom) \"Num. Cupom\",\n"
        "       SUBSTR(TO_CHAR(NVL(c.serie_nfe, c.serie)), 1, 3) \"Série\", c.data_emissao \"Data Emissão\",\n"
        "       TO_CHAR(c.valor_liquido, 'FM999999999D00') \"Valor\", s.id_nota_fiscal \"Id Nota\"\n"
        "  FROM talvo_pdv.cupom c, talvo_fis.modelo_documento_efd m, talvo_mat.nota_saida s,\n"
        "       talvo_pdv.pdv p, talvo_pdv.parametro_empresa pe\n"
        " WHERE m.id_modelo_documento_efd = c.id_modelo_documento_efd\n"
        "   AND m.codigo <> '55'\n"
        "   AND c.situacao = 'A'\n"
        "   AND s.id_cupom = c.id_cupom\n"
        "   AND p.sequencial_pdv = c.sequencial_pdv\n"
        "   AND pe.codigo_empresa = c.codigo_empresa\n"
        "   AND c.sequencial_pdv = :SEQUENCIAL_PDV\n"
        "   AND TRUNC(c.data_emissao) >= :DATA_EMISSAO\n"
        "   AND (:NUMERO = 0 OR NVL(c.numero_documento, c.numero_cupom) = :NUMERO)\n"
        "   AND (:ID_NOTA = 0 OR s.id_nota_fiscal = :ID_NOTA)\n"
        "UNION\n"
        "SELECT s.especie, s.nota_saida, s.serie, s.data_emissao,\n"
        "       TO_CHAR(s.valor_total, 'FM999999999D00'), s.id_nota_fiscal\n"
        "  FROM talvo_mat.nota_saida s, talvo_nfe.nota_fiscal nf, talvo_fis.modelo_documento_efd m\n"
        " WHERE nf.id_nota_fiscal = s.id_nota_fiscal\n"
        "   AND m.id_modelo_documento_efd = nf.id_modelo_documento_efd\n"
        "   AND m.codigo = '2D'\n"
        "   AND s.id_cupom IS NULL\n"
        "   AND s.situacao = 'I'\n"
        "   AND s.sequencial_ponto_venda = :SEQUENCIAL_PDV\n"
        "   AND TRUNC(s.data_emissao) >= :DATA_EMISSAO\n"
        "   AND (:NUMERO = 0 OR s.nota_saida = :NUMERO)\n"
        "   AND (:ID_NOTA = 0 OR s.id_nota_fiscal = :ID_NOTA)\n"
        " ORDER BY 2");
    // Replacing the names acts on each occurrence, which matters because every parameter stands in
    // both halves, and :NUMERO and :ID_NOTA stand twice in each.
    if (literais) {
        sql.replace(QStringLiteral(":SEQUENCIAL_PDV"), numeroSql(pdv));
        // The date carries its own mask, so the database's session format has no influence: 5
        // March 2024 becomes TO_DATE('05/03/2024', 'DD/MM/YYYY'). In the Qt pattern the month must
        // be in capitals, as "mm" means minutes.
        sql.replace(QStringLiteral(":DATA_EMISSAO"),
                    QStringLiteral("TO_DATE('%1', 'DD/MM/YYYY')").arg(data.toString(QStringLiteral("dd/MM/yyyy"))));
        // A 0 leaves "(0 = 0 OR ...)", which holds for each row, so a search without a number
        // lists the coupons of that equipment from the given date on.
        sql.replace(QStringLiteral(":NUMERO"), numeroSql(numero));
        sql.replace(QStringLiteral(":ID_NOTA"), numeroSql(idNota));
    }
    return sql;
}

} // namespace

// Connects the header's edits and buttons to their rules. Most edits follow one pattern: leaving
// the edit runs its check and look-up, F3 clicks the search button beside it, and that button
// writes the chosen value and then runs the same exit rule. A new edit should be given the same
// three connections, or typing and searching will behave differently.
void TF_Nota_Avulsa_Detalhe::criaCabecalho()
{
    // The lambdas capture a reference to the query object and not to this local name, so they stay
    // usable after the method returns. The query held by lista_ therefore has to outlive the
    // handlers set here.
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto editando = [&nota] { return emEdicao(nota); };
    DBEdit17->OnEnter = [this](QObject* s) { DBEdit17Enter(s); };
    DBEdit17->OnExit = [this](QObject* s) { DBEdit17Exit(s); };
    // Two conditions are needed: the note must be in editing and the button must be enabled. The
    // F3 conditions differ from edit to edit, so check the button's handler before making one
    // stricter or looser.
    ligaF3(DBEdit17, b_categoria, [this, editando] { return editando() && b_categoria->isEnabled(); });
    // Leaving either of these two edits proposes the number again, since the proposal depends on
    // the note's ESPECIE and SERIE.
    DBEdit4->OnExit = [this](QObject*) { SugereNumeroNota(); };
    DBEdit5->OnExit = [this](QObject*) { SugereNumeroNota(); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    ligaF3(DBEdit1, b_cliente, [this, editando] { return editando() && b_cliente->isEnabled(); });
    DBEdit13->OnExit = [this](QObject* s) { DBEdit13Exit(s); };
    ligaF3(DBEdit13, SpeedButton1, [this] { return SpeedButton1->isEnabled(); });
    DBEditPedido->OnExit = [this](QObject* s) { DBEditPedidoExit(s); };
    // F3 is accepted here even while the note is being browsed, because the search puts the note
    // into editing by itself once a value has been chosen.
    ligaF3(DBEditPedido, b_pedido, [] { return true; });
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    ligaF3(DBEdit3, b_moeda, [this] { return b_moeda->isEnabled(); });
    DBCondicao->OnExit = [this](QObject* s) { DBCondicaoExit(s); };
    ligaF3(DBCondicao, b_condicao, editando);
    DBEspecieCobranca->OnExit = [this](QObject* s) { DBEspecieCobrancaExit(s); };
    ligaF3(DBEspecieCobranca, b_especie, editando);
    DBEdit7->OnExit = [this](QObject* s) { DBEdit7Exit(s); };
    ligaF3(DBEdit7, b_transportadora, [this, editando] { return editando() && b_transportadora->isEnabled(); });
    DBPorto->OnExit = [this](QObject* s) { DBPortoExit(s); };
    ligaF3(DBPorto, btnportoEmbarque, [this] { return btnportoEmbarque->isEnabled(); });
    DBCodigoAtividade->OnExit = [this](QObject* s) { DBCodigoAtividadeExit(s); };
    ligaF3(DBCodigoAtividade, B_pesqCodigoAtividade, [this] { return B_pesqCodigoAtividade->isEnabled(); });
    edtPesagem->OnEnter = [this](QObject* s) { edtPesagemEnter(s); };
    edtPesagem->OnExit = [this](QObject* s) { edtPesagemExit(s); };
    ligaF3(edtPesagem, btnPesagem, [] { return true; });

    b_categoria->OnClick = [this](QObject* s) { b_categoriaClick(s); };
    b_cliente->OnClick = [this](QObject* s) { b_clienteClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    b_pedido->OnClick = [this](QObject* s) { b_pedidoClick(s); };
    b_moeda->OnClick = [this](QObject* s) { b_moedaClick(s); };
    b_condicao->OnClick = [this](QObject* s) { b_condicaoClick(s); };
    b_especie->OnClick = [this](QObject* s) { b_especieClick(s); };
    b_transportadora->OnClick = [this](QObject* s) { b_transportadoraClick(s); };
    btnportoEmbarque->OnClick = [this](QObject* s) { btnportoEmbarqueClick(s); };
    B_pesqCodigoAtividade->OnClick = [this](QObject* s) { B_pesqCodigoAtividadeClick(s); };
    btnPesagem->OnClick = [this](QObject* s) { btnPesagemClick(s); };

    // Referenced coupon and note.
    b_ecf->OnClick = [this](QObject* s) { b_ecfClick(s); };
    DBEdit26->OnExit = [this](QObject* s) { DBEdit26Exit(s); };
    // Visibility is the sole condition. The note need not be in editing, since choosing a value in
    // the search opens it.
    ligaF3(DBEdit26, b_ecf, [this] { return b_ecf->isVisible(); });
    btnPesquisaCupom->OnClick = [this](QObject* s) { btnPesquisaCupomClick(s); };
    DBEdit25->OnExit = [this](QObject* s) { DBEdit25Exit(s); };
    DBEdit25->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            btnPesquisaCupom->Click();
    };
    // A new number is not filtered by the previous choice.
    DBEdit25->OnKeyPress = [this, &nota](QObject*, QChar& Key) {
        // DBEdit25Exit passes this id as a second filter beside the typed number. If the id of an
        // earlier choice stayed, say 700, typing coupon 45 would look for number 45 and id 700
        // together and miss the coupon wanted.
        if (Key.isDigit() && emEdicao(nota))
            nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA"))->Clear();
    };
    B_Nota_Referencia->OnClick = [this](QObject* s) { B_Nota_ReferenciaClick(s); };
    DBEdtNotaRef->OnExit = [this](QObject* s) { DBEdtNotaRefExit(s); };
    ligaF3(DBEdtNotaRef, B_Nota_Referencia,
           [this, editando] { return editando() && B_Nota_Referencia->isEnabled(); });
}

// ---- Category -------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::DBEdit17Enter(QObject*)
{
    // Kept for DBEdit17Exit, which compares it with the value found on leaving to see whether the
    // category was really changed.
    OldCategoria = lista_->Q_Nota_Saida->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value();
}

// Applies a category to the whole editor: description, flags, validation, locks, layout and
// defaults. It also runs outside editing, where it sets up the screen but skips its own writes to
// the note. The order of the steps matters: ConfiguraTelaCategoria in step 6 decides whether the
// reference panel is shown, which step 7 tests, and sets vCategoria, which step 8 tests.
void TF_Nota_Avulsa_Detalhe::DBEdit17Exit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto campo = [&](const char* n) { return nota.FieldByName(QString::fromLatin1(n)); };
    const QVariant categoria = campo("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
    // 1
    if (emEdicao(nota))
        campo("DESCRICAO_CATEGORIA")->SetValue(frame::BuscaCampoTabela(
            QStringLiteral("TALVO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
            QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("permite_nota_avulsa = 1 and ativa = 1"), categoria));
    // 2
    NewCategoria = categoria;
    // One read brings the flags used by the later steps. The first two members filled from it are
    // filled again by ConfiguraTelaCategoria from the same category row, so a change to either
    // reading has to be made in both places.
    auto cp = AbreConsulta({QStringLiteral("SELECT GERA_DOC_SEM_VALIDADE_FISCAL, NOTA_SERVICO_ELETRONICA, SUB_OPERACAO,"),
                            QStringLiteral("       OBRIGATORIO_TITULO_RECEBER, NFE_PRODUTOR_RURAL, NOTA_TRANSFERENCIA_ICMS"),
                            QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO"),
                            QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA")},
                           {{QStringLiteral("CATEGORIA"), categoria}});
    auto valor = [&](const char* n) { return cp->FieldByName(QString::fromLatin1(n)); };
    NOTA_SERVICO_ELETRONICA = valor("NOTA_SERVICO_ELETRONICA")->AsFloat();
    vObrigatorioTituloReceber = valor("OBRIGATORIO_TITULO_RECEBER")->AsInteger();
    NFE_PRODUTOR_RURAL = valor("NFE_PRODUTOR_RURAL")->AsFloat();
    NFE_transferencia_icms = valor("NOTA_TRANSFERENCIA_ICMS")->AsFloat();
    const QString subOperacao = valor("SUB_OPERACAO")->AsString();
    // 3
    if ((nota.State() == db::dsEdit && OldCategoria != NewCategoria) || nota.State() == db::dsInsert) {
        // A note being inserted is validated on each exit; a note being edited only if the
        // category differs from the one stored on entry. Going from 10 to 10 in an edit therefore
        // validates nothing, and going from 10 to 12 does. The flag picks the variant: 1 takes the
        // one without validation, other values the one with it.
        if (valor("GERA_DOC_SEM_VALIDADE_FISCAL")->AsInteger() != 1)
            lista_->ValidarCategoria_ComValidacao();
        else
            lista_->ValidarCategoria_SemValidacao();
    }
    // 4
    B_Cancela->SetEnabled(campo("SITUACAO_NOTA")->AsString() != QLatin1String("C"));
    // Visibility and enabling look at different fields. The button appears for a note sent outside
    // the system whose SITUACAO is 'I', and it is greyed when SITUACAO_NOTA is 'C'.
    B_Cancela->SetVisible(NFeTrasmitidaForaSistema() && campo("SITUACAO")->AsString() == QLatin1String("I"));
    // 5
    const bool foraDoSistema = NFeTrasmitidaForaSistema();
    // The Active test comes first so that no field is read from a closed parameter query; with the
    // query closed, numbering counts as not controlled.
    const bool controla = Q_Parametros->Active()
        && Q_Parametros->FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA"))->AsInteger() == 1;
    // Two separate reasons lock the number fields: controlled numbering, or electronic notes in
    // use with tipo_ambiente 1. A note sent outside the system escapes both, because its number
    // and key were given elsewhere and have to be typed in. With numbering controlled and such a
    // note the result is false, and the edits stay open.
    const bool trava = (controla && !foraDoSistema) || (utiliza_nfe == 1 && tipo_ambiente == 1 && !foraDoSistema);
    // Enabling is set in both directions, so edits locked by an earlier run open again when the
    // reason is gone.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit4, DBEdit5, DBEdit_ChaveAcessoNFe})
        w->setEnabled(!trava);
    CorFundo(DBEdit_ChaveAcessoNFe, trava ? frame::clMenu : frame::clWhite);
    // 6
    ConfiguraTelaCategoria();
    // 7
    if (!PainelNotaReferencia->isHidden() && emEdicao(nota)) {
        // The panel was tested with isHidden, which reflects its own setting; isVisible would also
        // be false while the form or the panel's tab is not on screen. The note's own values are
        // proposed just for empty fields, so a species or series already typed or fetched survives
        // a second exit.
        if (campo("ESPECIE_REFERENCIADA")->AsString().isEmpty())
            campo("ESPECIE_REFERENCIADA")->SetValue(campo("ESPECIE")->Value());
        if (campo("SERIE_REFERENCIADA")->AsString().isEmpty())
            campo("SERIE_REFERENCIADA")->SetValue(campo("SERIE")->Value());
        // The focus moves to the referenced number only if the first tab is in front, so that
        // leaving the category does not disturb someone working on another tab.
        if (PageControl1->currentWidget() == TabSheet1)
            focaSePuder(DBEdtNotaRef);
        // An empty purpose or "1" becomes "2" once the note refers to another one. Other values
        // are kept: a "3" chosen before stays "3".
        const QString finalidade = campo("FINALIDADE_EMISSAO")->AsString();
        if (finalidade.isEmpty() || finalidade == QLatin1String("1"))
            campo("FINALIDADE_EMISSAO")->SetAsString(QStringLiteral("2"));
    }
    // 8
    if (vCategoria == 1 && emEdicao(nota) && Q_Parametros->Active()) {
        // Unlike step 7 this replaces what is there, so the parameters win over a species or
        // series already on the note.
        campo("ESPECIE")->SetValue(Q_Parametros->FieldByName(QStringLiteral("ESPECIE_NFE_SAI_PRODUTOR_RURAL"))->Value());
        campo("SERIE")->SetValue(Q_Parametros->FieldByName(QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL"))->Value());
    }
    // 9
    pnlAtividadeServico->setVisible(NOTA_SERVICO_ELETRONICA == 1);
    // This panel and the one above are switched both on and off here. ConfiguraTelaCategoria only
    // ever turns the service panel on, so leaving such a category relies on this step to hide it.
    pnlEmbarque->setVisible(subOperacao == QLatin1String("EXP"));
    // 10
    PageControl1->setTabVisible(PageControl1->indexOf(tbsContainer), InformaOSTerceiro(categoria));
}

// Chooses one of three layouts from the category stored in the note: referenced note, referenced
// coupon, or neither. It rereads the category from the database instead of using what DBEdit17Exit
// has loaded, so it needs no earlier call. In editing it also changes the note: it copies
// OPERACAO, and it clears the coupon fields in the layouts without a coupon.
void TF_Nota_Avulsa_Detalhe::ConfiguraTelaCategoria()
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto cp = AbreConsulta({QStringLiteral("SELECT /*PRG# 4488*/ NOTA_COMPLEMENTO, NOTA_SERVICO_ELETRONICA, CUPOM_FISCAL_REFERENCIADO,"),
                            QStringLiteral("       OPERACAO, INFORMAR_REF_NFE, OBRIGATORIO_TITULO_RECEBER, NFE_PRODUTOR_RURAL"),
                            QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO"),
                            QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA")},
                           {{QStringLiteral("CATEGORIA"), nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value()}});
    auto valor = [&](const char* n) { return cp->FieldByName(QString::fromLatin1(n)); };
    NOTA_SERVICO_ELETRONICA = valor("NOTA_SERVICO_ELETRONICA")->AsFloat();
    vObrigatorioTituloReceber = valor("OBRIGATORIO_TITULO_RECEBER")->AsInteger();
    // Unlike the other flags, this one is read by step 8 of DBEdit17Exit, so this method has to
    // run before that step.
    vCategoria = valor("NFE_PRODUTOR_RURAL")->AsInteger();
    // Hidden at the start, whatever the category; just one branch below shows it again.
    PageControl1->setTabVisible(PageControl1->indexOf(TabDocumentosReferenciados), false);
    const bool editando = emEdicao(nota);
    // The operation follows the category, so in editing it is overwritten each time, even if the
    // category is unchanged.
    if (editando)
        nota.FieldByName(QStringLiteral("OPERACAO"))->SetValue(valor("OPERACAO")->Value());
    if (NOTA_SERVICO_ELETRONICA == 1)
        pnlAtividadeServico->setVisible(true);
    // Removes the coupon data when the new layout has no coupon panel. Otherwise the note would
    // keep a coupon that the user can no longer see or correct. In browsing it does nothing, so
    // merely looking at a note does not alter it.
    auto limpaCupom = [&] {
        if (editando)
            for (const char* c : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
                nota.FieldByName(QString::fromLatin1(c))->Clear();
    };
    // A complement takes precedence. With both flags at 1 the note panel is shown and the coupon
    // panel is not; the coupon layout needs complement other than 1 and coupon equal to 1.
    const bool complemento = valor("NOTA_COMPLEMENTO")->AsInteger() == 1;
    const bool cupom = valor("CUPOM_FISCAL_REFERENCIADO")->AsInteger() == 1;
    if (!complemento && !cupom) {
        PainelNotaReferencia->setVisible(false);
        PainelCupomFiscal->setVisible(false);
        // The form is 40 pixels lower in height without either reference panel, 660 against 700.
        // The width is left as the user has it.
        resize(width(), 660);
        limpaCupom();
        // The tab of referenced documents belongs to the layout without a panel, so a category
        // with a panel does not show it even if this flag is 1.
        if (valor("INFORMAR_REF_NFE")->AsInteger() == 1)
            PageControl1->setTabVisible(PageControl1->indexOf(TabDocumentosReferenciados), true);
    } else if (!complemento) {
        PainelNotaReferencia->setVisible(false);
        PainelCupomFiscal->setVisible(true);
        // The coupon fields are not cleared in this layout, because this is where they are shown
        // and edited.
        resize(width(), 700);
    } else {
        PainelNotaReferencia->setVisible(true);
        PainelCupomFiscal->setVisible(false);
        resize(width(), 700);
        limpaCupom();
    }
}

// Tells whether the category asks for third-party service orders, by a query of its own. Only the
// value 1 counts as yes. DBEdit17Exit uses the answer to show or hide the container tab.
bool TF_Nota_Avulsa_Detalhe::InformaOSTerceiro(const QVariant& categoria)
{
    auto q = AbreConsulta({QStringLiteral(" SELECT CP.INFORMAR_OS_TERCEIRO "),
                           QStringLiteral("   FROM TALVO_VEN.CATEGORIA_PEDIDO CP"),
                           QStringLiteral("  WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQ_CATEGORIA_PEDIDO")},
                          {{QStringLiteral("SEQ_CATEGORIA_PEDIDO"), categoria}});
    return q->FieldByName(QStringLiteral("INFORMAR_OS_TERCEIRO"))->AsInteger() == 1;
}

// Proposes the note's number after the species or series may have changed. It works only in
// editing and when the company's parameters control the numbering; otherwise the number typed by
// the user is left alone.
void TF_Nota_Avulsa_Detalhe::SugereNumeroNota()
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (!emEdicao(nota) || !Q_Parametros->Active()
        || Q_Parametros->FieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA"))->AsInteger() != 1)
        return;
    auto campo = [&](const char* n) { return nota.FieldByName(QString::fromLatin1(n)); };
    // Returning to the species and series the note started with restores its first number. If the
    // note began as number 500 of series 1, switching to series 2 and back gives 500 again and not
    // the next free number of series 1.
    if (campo("SERIE")->AsString() == serie_inicial && campo("ESPECIE")->AsString() == especie_inicial) {
        campo("NOTA_SAIDA")->SetAsFloat(nota_inicial);
        return;
    }
    // Issued notes and entry notes with origin 'D' or 'F' share one sequence, so the higher of the
    // two maxima counts: 120 and 135 give 136. MAX skips nulls, so a side with no notes does no
    // harm, and with none on either side NVL turns the null into 0 and the proposal is 1.
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG# 4488*/ nvl(MAX(nota_saida),0) + 1 nota_saida "),
                           QStringLiteral("  FROM (SELECT MAX(s.nota_saida) nota_saida FROM talvo_mat.nota_saida s"),
                           QStringLiteral("         WHERE s.codigo_empresa = :codigo_empresa AND s.especie = :especie AND s.serie = :serie"),
                           QStringLiteral("        UNION ALL"),
                           QStringLiteral("        SELECT MAX(e.nota_entrada) FROM talvo_mat.nota_entrada e"),
                           QStringLiteral("         WHERE e.codigo_empresa = :codigo_empresa AND e.especie = :especie AND e.serie = :serie"),
                           QStringLiteral("           AND e.origem IN ('D','F'))")},
                          {{QStringLiteral("codigo_empresa"), campo("CODIGO_EMPRESA")->Value()},
                           {QStringLiteral("especie"), campo("ESPECIE")->AsString()},
                           {QStringLiteral("serie"), campo("SERIE")->AsString()}});
    // The proposal is read and stored as a large integer and passes through RegraMilhao on its
    // way, so the stored number can differ from the plain maximum plus one.
    campo("NOTA_SAIDA")->SetAsLargeInt(RegraMilhao(q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsLargeInt()));
}

// ---- Client, property, order and descriptions ---------------------------------------

void TF_Nota_Avulsa_Detalhe::DBEdit1Exit(QObject*)
{
    // Leaving the client brings in its name and state, refuses an inactive one, and then decides
    // whether a rural property can be given. b_clienteClick runs this same rule after a choice.
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (!emEdicao(nota))
        return;
    auto campo = [&](const char* n) { return nota.FieldByName(QString::fromLatin1(n)); };
    // 1
    if (campo("CODIGO_CLIENTE")->IsNull() || DBEdit1->text().trimmed().isEmpty()) {
        // Without a client there is nothing to look a property up by, so both ways into the
        // property are closed. The code further down counts on Abort not returning, as it takes
        // the client code to be present.
        SpeedButton1->SetEnabled(false);
        DBEdit13->setEnabled(false);
        ui::Abort();
    }
    const QVariant cliente = campo("CODIGO_CLIENTE")->Value();
    // 2
    auto cl = AbreConsulta({QStringLiteral("SELECT RAZAO_SOCIAL, UF, ID_ENTIDADE FROM TALVO_FIN.CLIENTE"),
                            QStringLiteral(" WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE")},
                           {{QStringLiteral("CODIGO_CLIENTE"), cliente}});
    // Name and state are written before the active check, so the user sees which client the
    // message below is about.
    campo("RAZAO_SOCIAL_CLIENTE")->SetValue(cl->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->Value());
    campo("ESTADO_CLIENTE")->SetValue(cl->FieldByName(QStringLiteral("UF"))->Value());
    // 3
    if (frame::EntidadeAtiva(cl->FieldByName(QStringLiteral("ID_ENTIDADE"))->AsFloat()) == 0) {
        // EntidadeAtiva answers 0 for an inactive entity. Aborting ends the rule before the
        // property edit is enabled for such a client.
        ui::MessageDlg(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    // 4
    auto relacionado = [&](int tipoEntidade) {
        // The client is tied to relations through its entity, not through its code. One row of the
        // wanted type is enough; its contents are not used.
        auto r = AbreConsulta({QStringLiteral(" select /*PRG# 4488*/ r.* from talvo_ven.relacionamento_entidade r, talvo_fin.cliente c "),
                               QStringLiteral("  where r.id_entidade = c.id_entidade"),
                               QStringLiteral("    and c.codigo_cliente = :codigo_cliente"),
                               QStringLiteral("    and r.id_tipo_entidade = :codigo_tipo_entidade")},
                              {{QStringLiteral("codigo_cliente"), cliente}, {QStringLiteral("codigo_tipo_entidade"), tipoEntidade}});
        return !r->IsEmpty();
    };
    // The edit and its button change together because F3 in DBEdit13 tests the button. Enabling
    // one alone would leave the key and the edit in disagreement.
    auto habilita = [&](bool on) {
        DBEdit13->setEnabled(on);
        SpeedButton1->SetEnabled(on);
    };
    // This setting overrides the company's line of business: with METODO_A only a relation of type
    // 9 enables the property, and the rules below are not reached.
    if (frame::ValorConfiguracao(QStringLiteral("Calculo_Faturamento")).toString() == QLatin1String("METODO_A")) {
        habilita(relacionado(9));
        return;
    }
    // Under the other settings the company's line decides. FRIG and SOAP need a relation of type
    // 5, AGRI allows the property for each client, and in the remaining lines the property's edit,
    // button and text are hidden instead of disabled.
    const QString ramo = frame::RamoAtividadeEmpresa(campo("CODIGO_EMPRESA")->AsFloat());
    if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"))
        habilita(relacionado(5));
    else if (ramo == QLatin1String("AGRI"))
        habilita(true);
    else
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, SpeedButton1, DBText2})
            w->setVisible(false);
}

// The description is looked up through the client as well as the property, so a client must be
// present. The property's code alone is not enough to get a description.
void TF_Nota_Avulsa_Detalhe::DBEdit13Exit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (!emEdicao(nota) || nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->IsNull())
        return;
    // The filter joins property and client by entity, so a typed code belonging to another client
    // does not match. The client code is put into the filter as text, which is why it goes through
    // numeroSql: a large code in exponent form would break the comparison.
    nota.FieldByName(QStringLiteral("DESCRICAO"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_VEN.V_PROPRIEDADE_RURAL p, TALVO_FIN.CLIENTE c"), QStringLiteral("p.DESCRICAO"),
        QStringLiteral("p.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("p.id_entidade = c.id_entidade and c.codigo_cliente = ")
            + numeroSql(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat()),
        nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->Value()));
}

// Turns the typed order number into the order's key, issue date and romaneio. The number
// identifies an order only together with the company, so both are in the query, and orders with
// status F, C or R are not accepted.
void TF_Nota_Avulsa_Detalhe::DBEditPedidoExit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (!emEdicao(nota) || DBEditPedido->text().trimmed().isEmpty())
        return;
    auto p = AbreConsulta({QStringLiteral("SELECT /*PRG# 4488*/ sequencial_pedido, sequencial_romaneio, data_emissao FROM TALVO_VEN.PEDIDO "),
                           QStringLiteral(" WHERE numero_pedido = :pedido"),
                           QStringLiteral("   AND codigo_empresa = :codigo_empresa"),
                           QStringLiteral("   AND situacao NOT IN ('F', 'C','R')")},
                          {{QStringLiteral("pedido"), DBEditPedido->text().trimmed()},
                           {QStringLiteral("codigo_empresa"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}});
    // The three order fields are written only after a match. Here the user is told and sent back
    // to the edit, without an Abort.
    if (p->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Pedido inexistente!"), ui::mtError, {ui::mbOK});
        focaSePuder(DBEditPedido);
        return;
    }
    // The note is tied to the order by SEQUENCIAL_PEDIDO; the number in the edit is just how the
    // user finds it.
    nota.FieldByName(QStringLiteral("EMISSAO_PEDIDO"))->SetValue(p->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
    nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(p->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
    nota.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(p->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
}

// Refreshes the description shown beside the index code. It is a display look-up: an unknown code
// brings no message and does not stop the user.
void TF_Nota_Avulsa_Detalhe::DBEdit3Exit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (emEdicao(nota))
        nota.FieldByName(QStringLiteral("DESCRICAO_INDICE"))->SetValue(frame::BuscaCampoTabela(
            QStringLiteral("TALVO_FIN.Indice"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), QString(),
            nota.FieldByName(QStringLiteral("CODIGO_INDICE"))->Value()));
}

// One typed code leads to two look-ups in the same table, one for the text to show and one for the
// key to store. Changing the code without this rule would leave the note pointing at the earlier
// payment condition, so code that sets the field must call it too, as b_condicaoClick does through
// escolhe.
void TF_Nota_Avulsa_Detalhe::DBCondicaoExit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (!emEdicao(nota))
        return;
    const QVariant codigo = nota.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->Value();
    nota.FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("talvo_ven.condicao_pagamento"), QStringLiteral("descricao"), QStringLiteral("codigo_condicao_pagamento"),
        QString(), codigo));
    // The note keeps the condition by its key.
    nota.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("talvo_ven.condicao_pagamento"), QStringLiteral("sequencial_condicao_pagamento"),
        QStringLiteral("codigo_condicao_pagamento"), QString(), codigo));
}

// Refreshes the description of the charging type. Here the typed code is already the key, so
// unlike the payment condition no second field has to follow it.
void TF_Nota_Avulsa_Detalhe::DBEspecieCobrancaExit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (emEdicao(nota))
        nota.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))->SetValue(frame::BuscaCampoTabela(
            QStringLiteral("talvo_fin.especie_cobranca"), QStringLiteral("descricao"), QStringLiteral("id_especie_cobranca"),
            QString(), nota.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value()));
}

// Shows the carrier's name and refuses an inactive carrier. The name is written first, so it is
// already on the note when the message appears.
void TF_Nota_Avulsa_Detalhe::DBEdit7Exit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (!emEdicao(nota))
        return;
    const QVariant transportadora = nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->Value();
    nota.FieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))->SetValue(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
        QString(), transportadora));
    // A note may go without a carrier. Null and 0 both mean none, and with none there is no entity
    // whose status could be checked.
    if (transportadora.isNull() || transportadora.toDouble() == 0)
        return;
    // The active flag belongs to the entity and not to the carrier, so a second look-up goes from
    // the carrier to its entity first.
    const QVariant entidade = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.TRANSPORTADORA"), QStringLiteral("ID_ENTIDADE"),
                                                      QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QString(), transportadora);
    if (frame::EntidadeAtiva(entidade.toDouble()) == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
}

// Fills the port's description. An empty edit is left alone, so the look-up does not run without a
// code. A null result becomes an empty string through toString, so the description is then blank.
void TF_Nota_Avulsa_Detalhe::DBPortoExit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (DBPorto->text().trimmed().isEmpty() || !emEdicao(nota))
        return;
    nota.FieldByName(QStringLiteral("DESC_PORTO"))->SetAsString(frame::BuscaCampoTabela(
        QStringLiteral("TALVO_VEN.PORTO"), QStringLiteral("DESCRICAO"), QStringLiteral("SEQUENCIAL_PORTO"), QString(),
        nota.FieldByName(QStringLiteral("SEQUENCIAL_PORTO"))->Value()).toString());
}

// Checks the service activity code. Unlike most exit rules, the check itself also runs while the
// note is being browsed; only the description needs editing.
void TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit(QObject*)
{
    if (DBCodigoAtividade->text().isEmpty())
        return;
    // The query uses the edit's text, not the note's field, and binds it as text.
    auto q = AbreConsulta({QStringLiteral("SELECT DESCRICAO "), QStringLiteral("  FROM TALVO_MAT.CODIGO_ATIVIDADE"),
                           QStringLiteral(" WHERE CODIGO_ATIVIDADE = :CODIGO_ATIVIDADE")},
                          {{QStringLiteral("CODIGO_ATIVIDADE"), DBCodigoAtividade->text()}});
    // Abort stops an unknown code here, so the description below is taken from a row that exists.
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Código Atividade não cadastrado!"), ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    db::Query& nota = *lista_->Q_Nota_Saida;
    if (emEdicao(nota))
        nota.FieldByName(QStringLiteral("DESCRICAO_COD_ATIVIDADE"))->SetValue(q->FieldByName(QStringLiteral("DESCRICAO"))->Value());
}

// ---- Weighing -------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::edtPesagemEnter(QObject*)
{
    // Remembered so that edtPesagemExit can tell a new weighing from one that was just passed over
    // with the Tab key.
    pesagemAnterior = lista_->Q_Nota_Saida->FieldByName(QStringLiteral("ID_PESAGEM"))->Value();
}

// Copies weights and plate from a weighing into the note. It acts only on a changed weighing, so
// weights corrected by hand afterwards are not overwritten by merely passing through the edit
// again.
void TF_Nota_Avulsa_Detalhe::edtPesagemExit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto campo = [&](const char* n) { return nota.FieldByName(QString::fromLatin1(n)); };
    const QVariant pesagem = campo("ID_PESAGEM")->Value();
    // Coming from 812 and leaving with 812 does nothing; coming from an empty field and leaving
    // with 812 loads it. The null test on the old value is needed because a null converts to 0 and
    // would otherwise pass for weighing 0. A read-only or disabled edit is ignored, as the user
    // cannot have changed it.
    if (pesagem.isNull() || edtPesagem->ReadOnly() || !edtPesagem->isEnabled()
        || (!pesagemAnterior.isNull() && pesagem.toDouble() == pesagemAnterior.toDouble()))
        return;
    auto p = AbreConsulta({QStringLiteral("SELECT ID_PESAGEM, PESO_LIQUIDO, PESO_BRUTO, PLACA, UF_PLACA, CANCELADO"),
                           QStringLiteral("  FROM TALVO_PEC.PESAGEM"), QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM")},
                          {{QStringLiteral("ID_PESAGEM"), pesagem}});
    // An unknown weighing is reported before the note is put into editing, so a browsed note stays
    // as it was.
    if (p->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Pesagem inválida ou não cadastrada no sistema!"), ui::mtError, {ui::mbOK});
        focaSePuder(edtPesagem);
        return;
    }
    // From here on both outcomes write to the note, the cancelled one by clearing fields, so
    // editing is opened before the two part.
    if (!emEdicao(nota))
        nota.Edit();
    // A cancelled weighing must not stay on the note, so its id goes together with the plate and
    // the plate's state. The return keeps its weights from being copied.
    if (p->FieldByName(QStringLiteral("CANCELADO"))->AsInteger() == 1) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO! Pesagem Balanção informada foi Cancelada."), ui::mtError, {ui::mbOK});
        for (const char* c : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"})
            campo(c)->Clear();
        focaSePuder(edtPesagem);
        return;
    }
    // Whatever the note had in these four fields is replaced, nulls included, so they match the
    // weighing as a set.
    campo("PESO_LIQUIDO")->SetValue(p->FieldByName(QStringLiteral("PESO_LIQUIDO"))->Value());
    campo("PESO_BRUTO")->SetValue(p->FieldByName(QStringLiteral("PESO_BRUTO"))->Value());
    campo("PLACA_VEICULO")->SetValue(p->FieldByName(QStringLiteral("PLACA"))->Value());
    campo("UF_PLACA")->SetValue(p->FieldByName(QStringLiteral("UF_PLACA"))->Value());
}

// ---- Search buttons -------------------------------------------------------------------

namespace {

// Writes a chosen value into the field and runs the edit's exit rule.
void escolhe(db::Query& nota, const char* campo, const QVariant& valor, const std::function<void()>& saida)
{
    // A null means that nothing was chosen in the search. The note then keeps its value and is not
    // put into editing.
    if (valor.isNull())
        return;
    if (!emEdicao(nota))
        nota.Edit();
    // Setting the field from code does not make the edit lose focus, so its exit rule has to be
    // run by hand, and after the value is in place. Some of those rules read the edit's text
    // instead of the field, so the edit must already show the new value when SetValue returns.
    nota.FieldByName(QString::fromLatin1(campo))->SetValue(valor);
    saida();
}

} // namespace

void TF_Nota_Avulsa_Detalhe::b_categoriaClick(QObject*)
{
    // The focus goes to the edit before the value changes, which lets DBEdit17Enter store the old
    // category. Done the other way round, old and new would be equal and step 3 of the exit rule
    // would skip the validation of an edited note.
    focaSePuder(DBEdit17);
    db::Query& nota = *lista_->Q_Nota_Saida;
    // The list holds active categories allowed for stand-alone notes. A category with
    // permissao_empresa null or 0 is open to each company, one with 1 needs a row for the note's
    // company, and one with another value is not offered. The 2 after the parameters is the
    // position of the column handed back, here the category's number, so reordering the SELECT
    // means changing it.
    escolhe(nota, "SEQUENCIAL_CATEGORIA_PEDIDO",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ c.descricao \"Descrição\", c.sequencial_categoria_pedido \"Número\""),
                       QStringLiteral("  FROM talvo_ven.categoria_pedido c"),
                       QStringLiteral(" WHERE c.permite_nota_avulsa = 1"),
                       QStringLiteral("   AND c.ativa = 1"),
                       QStringLiteral("   AND (NVL(c.permissao_empresa, 0) = 0"),
                       QStringLiteral("        OR (c.permissao_empresa = 1 AND EXISTS (SELECT 1 FROM talvo_ven.categoria_pedido_empresa ce"),
                       QStringLiteral("             WHERE ce.sequencial_categoria_pedido = c.sequencial_categoria_pedido"),
                       QStringLiteral("               AND ce.codigo_empresa = :codigo_empresa)))"),
                       QStringLiteral(" ORDER BY c.descricao")},
                      {{QStringLiteral("codigo_empresa"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}}, 2, false),
            [this] { DBEdit17Exit(DBEdit17); });
}

void TF_Nota_Avulsa_Detalhe::b_clienteClick(QObject*)
{
    focaSePuder(DBEdit1);
    // The first 2 picks the second column, the client's code, as the result. Clients whose entity
    // is not in talvo_ven.entidade are not offered.
    escolhe(*lista_->Q_Nota_Saida, "CODIGO_CLIENTE",
            Pesquisa2(QStringLiteral("SELECT /*PRG# 4488*/ c.razao_social \"Razão Social\", c.codigo_cliente \"Código\", c.cgc \"CNPJ\"\n"
                                     "  FROM TALVO_FIN.Cliente c\n"
                                     " WHERE EXISTS (SELECT 1 FROM talvo_ven.entidade e WHERE e.id_entidade = c.id_entidade)\n"
                                     " ORDER BY c.razao_social"),
                      2, 1, 1, framework::pgWordSearch),
            [this] { DBEdit1Exit(DBEdit1); });
}

void TF_Nota_Avulsa_Detalhe::SpeedButton1Click(QObject*)
{
    focaSePuder(DBEdit13);
    db::Query& nota = *lista_->Q_Nota_Saida;
    // The search is limited to the properties of the note's client. The last argument is true for
    // statements that contain :wordsearch, and "%" is the starting pattern; as a null never
    // matches LIKE, properties without a description do not appear.
    escolhe(nota, "ID_PROPRIEDADE_RURAL",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ p.id_propriedade_rural \"Código\", p.inscricao_produtor \"Inscrição\","),
                       QStringLiteral("       p.descricao \"Nome\", p.endereco \"Endereço\""),
                       QStringLiteral("  FROM talvo_pec.propriedade_rural p, talvo_fin.cliente c"),
                       QStringLiteral(" WHERE p.id_entidade = c.id_entidade"),
                       QStringLiteral("   AND c.codigo_cliente = :codigo_cliente"),
                       QStringLiteral("   AND UPPER(p.descricao) LIKE :wordsearch")},
                      {{QStringLiteral("codigo_cliente"), nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()},
                       {QStringLiteral("wordsearch"), QStringLiteral("%")}},
                      1, true),
            [this] { DBEdit13Exit(DBEdit13); });
}

void TF_Nota_Avulsa_Detalhe::b_pedidoClick(QObject*)
{
    focaSePuder(DBEditPedido);
    db::Query& nota = *lista_->Q_Nota_Saida;
    // The list shows orders that already have a romaneio, newest first, whereas a number typed by
    // hand is accepted without one. The result is the order number, and DBEditPedidoExit then
    // finds the key from it.
    escolhe(nota, "NUMERO_PEDIDO",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ p.data_emissao \"Data Emissão\", p.numero_pedido \"Número\","),
                       QStringLiteral("       p.sequencial_romaneio \"Romaneio\""),
                       QStringLiteral("  FROM TALVO_VEN.Pedido p"),
                       QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
                       QStringLiteral("   AND p.sequencial_romaneio IS NOT NULL"),
                       QStringLiteral("   AND NVL(p.situacao, ' ') NOT IN ('F', 'C','R')"),
                       QStringLiteral(" ORDER BY p.data_emissao DESC")},
                      {{QStringLiteral("codigo_empresa"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}}, 2, false),
            [this] { DBEditPedidoExit(DBEditPedido); });
}

void TF_Nota_Avulsa_Detalhe::b_moedaClick(QObject*)
{
    focaSePuder(DBEdit3);
    // The description comes first for reading, but column 2, the code, is what returns.
    escolhe(*lista_->Q_Nota_Saida, "CODIGO_INDICE",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ i.descricao \"Descrição\", i.codigo_indice \"Código\""),
                       QStringLiteral("  FROM TALVO_FIN.indice i")},
                      {}, 2, false),
            [this] { DBEdit3Exit(DBEdit3); });
}

void TF_Nota_Avulsa_Detalhe::b_condicaoClick(QObject*)
{
    focaSePuder(DBCondicao);
    // The code is what comes back, not the table's key. DBCondicaoExit fetches the key, so writing
    // the field without that rule would leave it out of date.
    escolhe(*lista_->Q_Nota_Saida, "CODIGO_CONDICAO_PAGAMENTO",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ c.descricao \"Descrição\", c.codigo_condicao_pagamento \"Código\""),
                       QStringLiteral("  FROM TALVO_VEN.Condicao_Pagamento c")},
                      {}, 2, false),
            [this] { DBCondicaoExit(DBCondicao); });
}

void TF_Nota_Avulsa_Detalhe::b_especieClick(QObject*)
{
    focaSePuder(DBEspecieCobranca);
    // DECODE puts the four known types into words for the list and leaves others blank. It does
    // not influence the choice, which is column 2, the id.
    escolhe(*lista_->Q_Nota_Saida, "ID_ESPECIE_COBRANCA",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ e.descricao \"Descrição\", e.id_especie_cobranca \"Código\","),
                       QStringLiteral("       DECODE(e.tipo, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', '') \"Tipo\""),
                       QStringLiteral("  FROM TALVO_FIN.Especie_Cobranca e"),
                       QStringLiteral(" WHERE UPPER(e.descricao) LIKE :wordsearch")},
                      {{QStringLiteral("wordsearch"), QStringLiteral("%")}}, 2, true),
            [this] { DBEspecieCobrancaExit(DBEspecieCobranca); });
}

void TF_Nota_Avulsa_Detalhe::b_transportadoraClick(QObject*)
{
    focaSePuder(DBEdit7);
    // Inactive carriers are not filtered out of the list; DBEdit7Exit refuses them after the
    // choice.
    escolhe(*lista_->Q_Nota_Saida, "SEQUENCIAL_TRANSPORTADORA",
            Pesquisa1({QStringLiteral("SELECT /*PRG# 4488*/ t.razao_social \"Razão Social\", t.sequencial_transportadora \"Código\""),
                       QStringLiteral("  FROM TALVO_VEN.TRANSPORTADORA t"),
                       QStringLiteral(" WHERE EXISTS (SELECT 1 FROM talvo_ven.entidade e WHERE e.id_entidade = t.id_entidade)"),
                       QStringLiteral("   AND UPPER(t.razao_social) LIKE :wordsearch")},
                      {{QStringLiteral("wordsearch"), QStringLiteral("%")}}, 2, true),
            [this] { DBEdit7Exit(DBEdit7); });
}

void TF_Nota_Avulsa_Detalhe::btnportoEmbarqueClick(QObject*)
{
    focaSePuder(DBPorto);
    // Here the code is the first column, so the result position is 1 and not 2 as in most of the
    // searches above.
    escolhe(*lista_->Q_Nota_Saida, "SEQUENCIAL_PORTO",
            Pesquisa1({QStringLiteral("SELECT p.sequencial_porto \"Código\", p.descricao \"Descrição\""),
                       QStringLiteral("  FROM TALVO_VEN.porto p"),
                       QStringLiteral(" WHERE UPPER(p.descricao) LIKE :wordsearch"),
                       QStringLiteral(" ORDER BY p.descricao")},
                      {{QStringLiteral("wordsearch"), QStringLiteral("%")}}, 1, true),
            [this] { DBPortoExit(DBPorto); });
}

void TF_Nota_Avulsa_Detalhe::B_pesqCodigoAtividadeClick(QObject*)
{
    focaSePuder(DBCodigoAtividade);
    const QVariant v = Pesquisa2(QStringLiteral("SELECT /*PRG# 4488*/ a.codigo_atividade \"Código\", a.descricao \"Descrição\"\n"
                                                "  FROM TALVO_MAT.CODIGO_ATIVIDADE a\n"
                                                " ORDER BY a.codigo_atividade"),
                                 1, 1, 1, framework::pgWordSearch);
    // The activity code is kept as text. A null is passed on unchanged, because once turned into a
    // string it might no longer count as null, and escolhe would then write an empty code after a
    // search without a choice.
    escolhe(*lista_->Q_Nota_Saida, "CODIGO_ATIVIDADE_SERVICO", v.isNull() ? v : QVariant(v.toString()),
            [this] { DBCodigoAtividadeExit(DBCodigoAtividade); });
}

void TF_Nota_Avulsa_Detalhe::btnPesagemClick(QObject*)
{
    // Moving the focus first lets edtPesagemEnter store the earlier weighing, with which
    // edtPesagemExit compares the chosen one.
    focaSePuder(edtPesagem);
    db::Query& nota = *lista_->Q_Nota_Saida;
    // The list leaves out cancelled weighings and those without a gross weight above 0; NVL makes
    // a null weight count as 0 and a null flag as not cancelled. The id is the third column, hence
    // the 3.
    escolhe(nota, "ID_PESAGEM",
            Pesquisa1({QStringLiteral("SELECT p.placa \"Placa\", p.uf_placa \"UF\", p.id_pesagem \"Pesagem\","),
                       QStringLiteral("       p.data_criacao \"Data\", p.observacao \"Observação\""),
                       QStringLiteral("  FROM talvo_pec.pesagem p"),
                       QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
                       QStringLiteral("   AND NVL(p.peso_bruto, 0) > 0"),
                       QStringLiteral("   AND NVL(p.cancelado, 0) = 0"),
                       QStringLiteral(" ORDER BY p.data_criacao DESC, p.id_pesagem")},
                      {{QStringLiteral("codigo_empresa"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}}, 3, false),
            [this] { edtPesagemExit(edtPesagem); });
}

// ---- Referenced coupon ----------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::b_ecfClick(QObject*)
{
    focaSePuder(DBEdit26);
    db::Query& nota = *lista_->Q_Nota_Saida;
    // Pesquisa2 is given no parameters, so the company is written into the statement, as digits
    // through numeroSql. The code comes back, and DBEdit26Exit turns it into the equipment's key
    // and name.
    escolhe(nota, "CODIGO_PDV",
            Pesquisa2(QStringLiteral("SELECT p.codigo_pdv \"Código\", p.nome_pdv \"Nome\", p.modelo \"Modelo\",\n"
                                     "       p.numero_serie \"Numero de Série\"\n"
                                     "  FROM TALVO_FIN.PDV p\n"
                                     " WHERE p.codigo_empresa = %1\n"
                                     " ORDER BY p.codigo_pdv")
                          .arg(numeroSql(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat())),
                      1, 2, 1, framework::pgWordSearch),
            [this] { DBEdit26Exit(DBEdit26); });
}

// Resolves the typed equipment code, within the note's company, to SEQUENCIAL_PDV and NOME_PDV.
// The coupon search and the coupon check both filter by that key and not by the code, so this rule
// has to run before them.
void TF_Nota_Avulsa_Detalhe::DBEdit26Exit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto limpa = [&] {
        if (!emEdicao(nota))
            nota.Edit();
        nota.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->Clear();
        nota.FieldByName(QStringLiteral("NOME_PDV"))->Clear();
    };
    if (DBEdit26->text().isEmpty()) {
        // A browsed note without equipment is left alone, so passing through the empty edit does
        // not put it into editing. If a key is still stored, it is removed even from a browsed
        // note, because an empty code and a stored key would contradict each other.
        if (!nota.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->IsNull() || emEdicao(nota))
            limpa();
        return;
    }
    auto p = AbreConsulta({QStringLiteral("SELECT SEQUENCIAL_PDV, NOME_PDV FROM TALVO_FIN.PDV"),
                           QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                           QStringLiteral("   AND CODIGO_PDV = :CODIGO_PDV")},
                          {{QStringLiteral("CODIGO_EMPRESA"), nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()},
                           {QStringLiteral("CODIGO_PDV"), DBEdit26->text()}});
    // The old key and name are cleared before the message. If they stayed, a coupon search would
    // use the previous equipment under the new, unknown code. The focus must be set before Abort,
    // since nothing after it runs.
    if (p->IsEmpty()) {
        limpa();
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"), ui::mtWarning, {ui::mbOK});
        focaSePuder(DBEdit26);
        ui::Abort();
    }
    if (!emEdicao(nota))
        nota.Edit();
    nota.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->SetValue(p->FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->Value());
    nota.FieldByName(QStringLiteral("NOME_PDV"))->SetValue(p->FieldByName(QStringLiteral("NOME_PDV"))->Value());
}

namespace {

// The referenced columns from the stand-alone note of the chosen electronic document.
bool preencheReferenciada(db::Query& nota, const QVariant& idNotaFiscal, bool dataComoTexto)
{
    // Several rows can share the id; ordering by the first column makes the choice of the first
    // row repeatable.
    auto r = AbreConsulta({QStringLiteral("select * from talvo_mat.nota_saida s where s.id_nota_fiscal = :id_nota_fiscal order by 1")},
                          {{QStringLiteral("id_nota_fiscal"), idNotaFiscal}});
    // False means that no note has this id, which includes a null id, since a comparison with null
    // matches no row. The note is untouched in that case, as editing is opened only afterwards.
    if (r->IsEmpty())
        return false;
    if (!emEdicao(nota))
        nota.Edit();
    nota.FieldByName(QStringLiteral("ESPECIE_REFERENCIADA"))->SetValue(r->FieldByName(QStringLiteral("ESPECIE"))->Value());
    nota.FieldByName(QStringLiteral("SERIE_REFERENCIADA"))->SetValue(r->FieldByName(QStringLiteral("SERIE"))->Value());
    nota.FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA"))->SetValue(r->FieldByName(QStringLiteral("NOTA_SAIDA"))->Value());
    // The id is stored along with species, series and number, so the reference stays tied to one
    // electronic document. DBEdit25Exit later reads it as a filter.
    nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA"))->SetValue(r->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
    // The date is passed either through its text form or as the value itself, as the caller asks.
    // The two searches and the typed coupon use text, the typed reference note the value.
    const db::Field* emissao = r->FieldByName(QStringLiteral("DATA_EMISSAO"));
    if (dataComoTexto)
        nota.FieldByName(QStringLiteral("DATA_EMISSAO_REFERENCIADA"))->SetAsString(emissao->AsString());
    else
        nota.FieldByName(QStringLiteral("DATA_EMISSAO_REFERENCIADA"))->SetValue(emissao->Value());
    return true;
}

} // namespace

void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    focaSePuder(DBEdit25);
    if (!emEdicao(nota))
        nota.Edit();
    // The old number goes before the search opens, so ending the search without a choice leaves
    // the coupon number empty.
    nota.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL"))->Clear();
    const QString titulo = windowTitle();
    // Equipment and date are the two filters that cannot be switched off with a 0, so the search
    // is refused without them. An equipment code of "0" counts as missing.
    if (DBEdit26->text().isEmpty() || DBEdit26->text() == QLatin1String("0")) {
        ui::MessageBox(QStringLiteral("Informe o PDV para realizar a pesquisa dos cupons!"), titulo, ui::MB_ICONINFORMATION);
        return;
    }
    const db::Field* data = nota.FieldByName(QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL"));
    if (data->IsNull()) {
        ui::MessageBox(QStringLiteral("Informe a data de emissão realizar a pesquisa dos cupons!"), titulo, ui::MB_ICONINFORMATION);
        return;
    }
    // Number and id are passed as 0, which turns their filters off. The 6 picks the note's id, the
    // sixth column, which is what preencheReferenciada expects.
    const QVariant escolha = Pesquisa2(sqlCupons(true, nota.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsFloat(),
                                                 data->AsDateTime().date(), 0, 0),
                                       6, 3, 2, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    // The coupon number is taken from the stand-alone note just fetched and not from the row
    // chosen in the list, so it agrees with the referenced number.
    if (preencheReferenciada(nota, escolha, true))
        nota.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL"))
            ->SetValue(nota.FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA"))->Value());
}

// Checks a typed coupon number and links the coupon if it is unambiguous. The number of matches
// decides: none clears the number, one fills the reference, several open the search window. Empty
// and "0" mean no coupon and are skipped.
void TF_Nota_Avulsa_Detalhe::DBEdit25Exit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    const QString texto = DBEdit25->text().trimmed();
    if (!emEdicao(nota) || texto.isEmpty() || texto == QLatin1String("0"))
        return;
    const QString titulo = windowTitle();
    if (DBEdit26->text().isEmpty() || DBEdit26->text() == QLatin1String("0")) {
        ui::MessageBox(QStringLiteral("Informe o PDV para realizar a pesquisa do cupom!"), titulo, ui::MB_ICONINFORMATION);
        return;
    }
    const db::Field* data = nota.FieldByName(QStringLiteral("DATA_EMISSAO_CUPOM_FISCAL"));
    if (data->IsNull()) {
        ui::MessageBox(QStringLiteral("Informe a data de emissão realizar a pesquisa do cupom!"), titulo, ui::MB_ICONINFORMATION);
        return;
    }
    // When a coupon has already been chosen its id narrows the query to that note, so leaving the
    // edit again does not ask once more about coupons sharing the number. Typing a digit clears
    // the id and widens the query.
    const db::Field* id = nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA"));
    // With the first argument false the other four are ignored and the names stay in the text to
    // be bound here. AbreConsulta takes the statement as lines, hence the split. Typing 45 with no
    // id binds 45 and 0: coupons with number 45, whatever their note.
    auto q = AbreConsulta(sqlCupons(false, 0, {}, 0, 0).split(u'\n'),
                          {{QStringLiteral("SEQUENCIAL_PDV"), nota.FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->Value()},
                           {QStringLiteral("DATA_EMISSAO"), data->Value()},
                           {QStringLiteral("NUMERO"), format::StrToFloat(texto)},
                           {QStringLiteral("ID_NOTA"), id->IsNull() ? 0.0 : id->AsFloat()}});
    const int linhas = q->RecordCount();
    if (linhas == 0) {
        // The number is cleared after the message, so an unknown coupon does not stay on the note.
        ui::MessageBox(QStringLiteral("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"),
                       titulo, ui::MB_ICONINFORMATION);
        nota.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL"))->Clear();
        focaSePuder(DBEdit25);
    } else if (linhas == 1) {
        // Fields are counted from 0, so index 5 is the sixth column, the same id that the search
        // window returns as column 6.
        preencheReferenciada(nota, q->Fields()[5]->Value(), true);
    } else {
        ui::MessageBox(QStringLiteral("Foram encontrados %1 Cupons Fiscais com o número informado!").arg(linhas), titulo,
                       ui::MB_ICONINFORMATION);
        // With two coupons of the same number the program does not choose for the user: the typed
        // number is dropped and the search opens, where date, series and value tell them apart.
        nota.FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL"))->Clear();
        btnPesquisaCupom->Click();
    }
}

// ---- Referenced note ------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    focaSePuder(DBEdtNotaRef);
    // The client's tax number is handed to the statement through the table CLAUSULA_IN under key
    // 0. The key is emptied first, since a number left there by an earlier search would also match
    // and bring in another client's notes.
    frame::LimpaClausulaIn(0);
    // The tax number is used instead of the client code so that the search also finds notes of
    // clients whose head office has this number, and of a supplier with the same number.
    frame::InsereClausulaIn(0, frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                                      QStringLiteral("CODIGO_CLIENTE"), QString(),
                                                      nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value())
                                   .toString());
    // An empty series leaves the condition out and lists notes of each series. A filled one is
    // normalised by the conversion, so "001" is compared as '1'.
    const QString serie = nota.FieldByName(QStringLiteral("SERIE_REFERENCIADA"))->AsString().trimmed();
    // The series goes in as a number: a typed series never becomes statement text.
    const QString filtroSerie = serie.isEmpty()
        ? QString()
        : QStringLiteral("   AND NS.SERIE = '%1'\n").arg(QString::number(format::StrToInt64(serie)));
    // NVL in the status test keeps notes whose status is null, which a plain NOT IN would drop.
    // Notes without an electronic id are left out because the id is the value handed back and used
    // to fetch the note.
    const QString sql = QStringLiteral(
        "SELECT /*PRG#4331*/ NS.ESPECIE \"Espécie\", NS.SERIE \"Série\", NS.NOTA_SAIDA \"Nota Saída\",\n"
        "       NS.DATA_SAIDA \"Data Saída\", NS.DATA_EMISSAO \"Data Emissão\", NS.VALOR_TOTAL \"Valor Total\",\n"
        "       NS.CODIGO_EMPRESA \"Codigo Empresa\", NS.ID_NOTA_FISCAL \"Id Nota\"\n"
        "  FROM TALVO_MAT.Nota_Saida NS\n"
        " WHERE NS.CODIGO_EMPRESA = TALVO.PKG_TALVO.GET_EMPRESA\n"
        "   AND NVL(NS.SITUACAO, ' ') NOT IN ('C','R')\n"
        "   AND NS.Id_Nota_Fiscal IS NOT NULL\n"
        "%1"
        "   AND (EXISTS (SELECT 1 FROM TALVO_FIN.CLIENTE C, TALVO.CLAUSULA_IN K\n"
        "                 WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND K.CHAVE = 0\n"
        "                   AND (C.CGC = K.CARACTER OR C.CGC_MATRIZ = K.CARACTER))\n"
        "        OR EXISTS (SELECT 1 FROM TALVO_MAT.FORNECEDOR F, TALVO.CLAUSULA_IN K\n"
        "                    WHERE F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR AND K.CHAVE = 0 AND F.CGC = K.CARACTER))\n"
        " ORDER BY NS.SERIE").arg(filtroSerie);
    QVariant escolha;
    {
        // The shared search window is used when it exists; otherwise one is created that lives
        // just for this block. The pointer janela serves both cases, and propria stays empty when
        // the window is shared, so a shared window is not destroyed here.
        std::unique_ptr<framework::TF_PesquisaGlobal2> propria;
        framework::TF_PesquisaGlobal2* janela = framework::F_PesquisaGlobal2;
        if (!janela) {
            propria = std::make_unique<framework::TF_PesquisaGlobal2>();
            janela = propria.get();
        }
        const QSize antes = janela->size();
        // Puts the window's size back when the block ends, also if Open leaves by an exception, so
        // other users of the shared window do not inherit this size. It must be declared after
        // propria: locals are destroyed in reverse order, so the window still exists when it is
        // resized.
        struct Volta {
            framework::TF_PesquisaGlobal2* j;
            QSize s;
            ~Volta() { j->resize(s); }
        } volta{janela, antes};
        janela->resize(693, 513);
        // The 8 is the position of the note's id in the SELECT above.
        escolha = janela->Open(sql, 8, 3, 2, framework::pgWordSearch);
    }
    if (escolha.isNull())
        return;
    if (!preencheReferenciada(nota, escolha, true)) {
        ui::MessageDlg(QStringLiteral("Erro ao buscar dados da nota"), ui::mtError, {ui::mbOK});
        focaSePuder(DBEdtNotaRef);
    }
}

// Links a referenced note typed by hand. Number, species, series and company together identify it,
// so species and series must be filled before the look-up. Once found, the note's columns are
// filled by the same helper the search uses.
void TF_Nota_Avulsa_Detalhe::DBEdtNotaRefExit(QObject*)
{
    db::Query& nota = *lista_->Q_Nota_Saida;
    auto campo = [&](const char* n) { return nota.FieldByName(QString::fromLatin1(n)); };
    if (DBEdtNotaRef->text().trimmed().isEmpty()) {
        // An emptied number removes the id and the date, which would otherwise still point at the
        // former note. Species and series stay, ready for the next number.
        if (emEdicao(nota)) {
            campo("ID_NOTA_FISCAL_REFERENCIA")->Clear();
            campo("DATA_EMISSAO_REFERENCIADA")->Clear();
        }
        return;
    }
    const QString especie = DBEdtEspecieRef->text().trimmed();
    const QString serie = DBEdtSerieRef->text().trimmed();
    // Species is asked for before series, so with both missing the user gets one message at a time
    // and the focus lands on the edit that the message names.
    if (especie.isEmpty()) {
        ui::MessageDlg(QStringLiteral("A espécie da nota de referência deve ser informada."), ui::mtInformation, {ui::mbOK});
        focaSePuder(DBEdtEspecieRef);
        ui::Abort();
    }
    if (serie.isEmpty()) {
        ui::MessageDlg(QStringLiteral("A série da nota de referência deve ser informada."), ui::mtInformation, {ui::mbOK});
        focaSePuder(DBEdtSerieRef);
        ui::Abort();
    }
    // The series is turned into a number and back, as in the search above, so "001" typed here
    // finds series "1". The company is part of the condition because numbers repeat between
    // companies.
    auto r = AbreConsulta({QStringLiteral("SELECT * FROM TALVO_MAT.NOTA_SAIDA "), QStringLiteral(" WHERE NOTA_SAIDA = :NOTA_SAIDA"),
                           QStringLiteral("   AND ESPECIE = :ESPECIE"), QStringLiteral("   AND SERIE = :SERIE"),
                           QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                          {{QStringLiteral("NOTA_SAIDA"), format::StrToFloat(DBEdtNotaRef->text())},
                           {QStringLiteral("ESPECIE"), especie},
                           {QStringLiteral("SERIE"), QString::number(format::StrToInt64(serie))},
                           {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")->Value()}});
    // The user is sent back to the number, without an Abort, and the reference fields are not
    // written.
    if (r->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Nota de Referência não encontrada!"), ui::mtInformation, {ui::mbOK});
        focaSePuder(DBEdtNotaRef);
        return;
    }
    // The helper fetches the note again by its electronic id, so that typing and searching fill
    // the reference in one place.
    preencheReferenciada(nota, r->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value(), false);
}

} // namespace talvo::standalone_invoice
