/*
 * Lets the user tie an export item to the notes its goods came from: one form picks an entry note,
 * the other an outgoing note sent for lot formation. Both edit the current row of MainTable
 * through the data source handed to the constructor. A key reaches the row by typing or by the
 * search button, and either way DBEditnotaExit looks it up and copies the note's descriptive
 * columns into the row, or refuses it with a message and Abort. ValidaReferencia is the last
 * check, made on the row's registration number and quantity. The two forms share the same layout
 * but differ in how they treat an empty or unchanged key.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"

#include "frame/U_DataModule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "standalone_invoice/ImpostosItemNotaAvulsa.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::standalone_invoice {

namespace {

// Quantity of an entry note's lines not yet taken by printed notes' references or by
// orders that are not cancelled.
const char* const kSaldoEntrada =
    "i.quantidade - NVL((SELECT SUM(x.quantidade_exportada) FROM talvo_mat.item_nota_exportacao x,"
    " talvo_mat.item_nota_servico s, talvo_mat.nota_saida ns WHERE x.codigo_material = i.codigo_material"
    " AND x.sequencial_nota_entrada = t.sequencial_nota_entrada"
    " AND s.sequencial_item_nota_servico = x.sequencial_item_nota_servico"
    " AND ns.sequencial_nota_saida = s.sequencial_nota_saida AND ns.situacao = 'I'), 0)"
    " - NVL((SELECT SUM(e.quantidade_exportada) FROM talvo_ven.item_pedido_exportacao e, talvo_ven.item_pedido ip,"
    " talvo_ven.pedido pe WHERE e.codigo_material = i.codigo_material"
    " AND e.sequencial_nota_entrada = t.sequencial_nota_entrada"
    " AND ip.sequencial_item_pedido = e.sequencial_item_pedido AND pe.sequencial_pedido = ip.sequencial_pedido"
    " AND NVL(pe.situacao, ' ') <> 'C'), 0)";

} // namespace

// The product code comes through a callback, not a fixed text, because btnNEClick asks for it at
// each search. A form that is kept and shown again for another item therefore searches for that
// item's product.
TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(QWidget* dono,
                                                                               dataaware::DataSource* fonte,
                                                                               std::function<QString()> produto)
    : framework::TF_DetailGrid5(dono), produto_(std::move(produto))
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_item_exportacao"));
    setWindowTitle(QStringLiteral("Detalhes Serviços Exportação"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Builds an edit bound to one column of the row. With `leitura` it is disabled as well as read
    // only, so Tab and the mouse pass it by; such edits show only what DBEditnotaExit copied into
    // the row.
    auto edit = [&](const char* nome, const char* campo, int largura, bool leitura = false) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(fonte);
        e->SetDataField(QString::fromLatin1(campo));
        e->setMaximumWidth(largura);
        if (leitura) {
            e->SetReadOnly(true);
            e->setEnabled(false);
        }
        return e;
    };
    // The typed edits are created before the display ones, and Qt's default tab order follows
    // creation: note key, registration number, quantity. They are also kept as members because the
    // handlers and ValidaReferencia move the focus to them.
    DBEditnota = edit("DBEditnota", "SEQUENCIAL_NOTA_ENTRADA", 110);
    btnNE = new dataaware::TSpeedButton(QStringLiteral("btnNE"), QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"), corpo);
    DBEditRE = edit("DBEditRE", "NUMERO_RE", 160);
    DBEditqtd = edit("DBEditqtd", "QUANTIDADE_EXPORTADA", 120);
    g->addWidget(new QLabel(QStringLiteral("Chave Nota de Entrada"), corpo), 0, 0);
    g->addWidget(DBEditnota, 0, 1);
    g->addWidget(btnNE, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Nota de Entrada"), corpo), 1, 0);
    g->addWidget(edit("DBEditNotaEntrada", "NOTA_ENTRADA", 110, true), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Série"), corpo), 1, 3);
    g->addWidget(edit("DBEditSerie", "SERIE", 60, true), 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Data de Entrada"), corpo), 2, 0);
    g->addWidget(edit("DBEditDataEntrada", "DATA_ENTRADA", 110, true), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), corpo), 3, 0);
    g->addWidget(edit("DBEditFornecedor", "FORNECEDOR", 320, true), 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Número R.E."), corpo), 4, 0);
    g->addWidget(DBEditRE, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Quantidade Exportada"), corpo), 5, 0);
    g->addWidget(DBEditqtd, 5, 1);
    // Row 6 holds nothing and takes all the spare height, which keeps the rows above packed at the
    // top when the window grows.
    g->setRowStretch(6, 1);
    formLayout()->addWidget(corpo, 1);
    resize(520, 300);
    FirstTabField = DBEditnota;
    btnNE->OnClick = [this](QObject* s) { btnNEClick(s); };
    DBEditnota->OnExit = [this](QObject* s) { DBEditnotaExit(s); };
    // F3 goes through the button's Click, so the key and the mouse run the same btnNEClick.
    DBEditnota->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            btnNE->Click();
    };
}

// Offers the entry notes that still have a balance of this product, stores the chosen key in the
// row and then runs the same check as a typed key.
void TF_Nota_Avulsa_Detalhe_item_exportacao::btnNEClick(QObject*)
{
    if (!MainTable)
        return;
    DBEditnota->setFocus();
    // Example of the balance: 100 bought, 30 referenced by printed notes and 20 by orders not
    // cancelled leave 50, and the line is offered. A line whose balance is 0 is left out, as is a
    // note this same item already references for the material. TRUNC drops the decimals of the
    // nature code, so 1501.02 counts as 1501. The first arg() fills both places marked %1, the
    // Saldo column and its filter, which keeps the two in step. The product code goes in last, so
    // a percent sign inside it is not taken for a marker.
    const QString sql =
        QStringLiteral("SELECT /*PRG# 4489*/ t.sequencial_nota_entrada \"Código\", t.data_entrada \"Data Entrada\","
                       " n.especie \"Espécie\", n.serie \"Série\", t.nota_entrada \"Documento\","
                       " f.codigo_fornecedor || '-' || f.razao_social \"Fornecedor\", i.quantidade \"Quantidade Compra\","
                       " i.codigo_unidade_medida \"Unidade Medida\", %1 \"Saldo\""
                       " FROM talvo_mat.nota_entrada t, talvo_nfe.nota_fiscal n, talvo_mat.item_entrada i,"
                       " talvo_mat.fornecedor f, talvo_ven.produto p"
                       " WHERE n.id_nota_fiscal = t.id_nota_fiscal AND i.sequencial_nota_entrada = t.sequencial_nota_entrada"
                       " AND f.codigo_fornecedor = t.codigo_fornecedor AND p.codigo_material = i.codigo_material"
                       " AND TRUNC(i.codigo_natureza_operacao) IN ('1501','2501') AND %1 > 0"
                       " AND NOT EXISTS (SELECT 1 FROM talvo_mat.item_nota_exportacao r"
                       " WHERE r.sequencial_item_nota_servico = %2 AND r.codigo_material = i.codigo_material"
                       " AND r.sequencial_nota_entrada = t.sequencial_nota_entrada)"
                       " AND p.codigo_produto = '%3' order by t.data_entrada desc ")
            .arg(QString::fromLatin1(kSaldoEntrada))
            .arg(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))->AsFloat(), 0, 'f', 0)
            // A product code is spliced as a quoted text: quotes doubled.
            .arg(produto_().replace(QLatin1Char('\''), QStringLiteral("''")));
    const QVariant escolhido = framework::F_PesquisaGlobal5->Open(sql, 1, 2, 1, framework::pgSingle, QString());
    // A null result means nothing was chosen; the row keeps the key it had.
    if (escolhido.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(escolhido);
    // The key was set by code, not typed, so the handler is called directly to fill the note
    // number, date, series and supplier.
    DBEditnotaExit(DBEditnota);
}

// Checks the key against the database and fills the display columns. A null key passes without a
// message, so the user can leave the edit before choosing a note.
void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditnotaExit(QObject*)
{
    if (!MainTable)
        return;
    const db::Field* chave = MainTable->FindField(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (!chave || chave->IsNull())
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // An entry note with several item lines gives one row for each. The copied columns belong to
    // the note and its supplier and are the same in all of them, so reading the first row is
    // enough.
    q.SQL().setLines({QStringLiteral("SELECT t.nota_entrada, t.data_entrada, t.serie,"
                                     " f.codigo_fornecedor || '-' || f.razao_social fornecedor"
                                     " FROM talvo_mat.nota_entrada t, talvo_mat.fornecedor f, talvo_mat.item_entrada i"
                                     " WHERE f.codigo_fornecedor = t.codigo_fornecedor"
                                     " AND i.sequencial_nota_entrada = t.sequencial_nota_entrada"
                                     " AND t.sequencial_nota_entrada = :sequencial_nota_entrada AND %1 > 0")
                          .arg(QString::fromLatin1(kSaldoEntrada))});
    q.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(chave->Value());
    q.Open();
    // No row can mean an unknown key or a note with no balance left, hence the two causes in one
    // message. Abort has to leave the handler here, since the copy below needs a current row.
    if (q.Eof()) {
        ui::MessageDlg(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste "
                                      "item! Por favor verifique!"),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // The query names its columns as the row does, so one list serves for reading and writing.
    // FindField lets a dataset without one of these columns pass.
    for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        if (db::Field* f = MainTable->FindField(QString::fromLatin1(c)))
            f->SetValue(q.FieldByName(QString::fromLatin1(c))->Value());
}

// Needs MainTable to be set. The rule itself is in RecusaReferenciaExportacao, which returns the
// text of the refusal, or an empty text to accept; false and 0 tell it that no lot balance
// applies.
void TF_Nota_Avulsa_Detalhe_item_exportacao::ValidaReferencia()
{
    const QString recusa = RecusaReferenciaExportacao(
        MainTable->FieldByName(QStringLiteral("NUMERO_RE"))->AsString(),
        MainTable->FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA"))->AsFloat(), false, 0);
    if (recusa.isEmpty())
        return;
    ui::MessageDlg(recusa, ui::mtError, {ui::mbOK});
    // The focus goes to the first field that needs attention: a blank registration number, even
    // one of spaces only, wins over the quantity. With both wrong, the user is sent to the number
    // first.
    dataaware::TDBEdit* e = MainTable->FieldByName(QStringLiteral("NUMERO_RE"))->AsString().trimmed().isEmpty()
        ? DBEditRE
        : DBEditqtd;
    if (e->isEnabled() && e->isVisible())
        e->setFocus();
    ui::Abort();
}

namespace {

// Lines of authorised documents of lot-formation CFOPs with their lot balance; `filtro`
// goes after the CFOP list.
QString linhasLote(const QString& cfops, const QString& filtro)
{
    // `cfops` is spliced without quotes into the IN list, so it must be a non-empty list of plain
    // numbers. `filtro` follows the closing parenthesis directly and must begin with its own AND.
    // The balance is worked out by the database package for each note and material.
    return QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.DATA_EMISSAO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,"
                          " NF.NOME_DEST, I.UNIDADE_MEDIDA,"
                          " TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA, I.CODIGO_MATERIAL, 0)"
                          " QUANTIDADE_LOTE"
                          " FROM TALVO_NFE.NOTA_FISCAL NF, TALVO_NFE.ITEM_NOTA I, TALVO_MAT.NOTA_SAIDA NS"
                          " WHERE NF.SITUACAO = 'A' AND I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                          " AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                          " AND TRUNC(I.CFOP) IN (")
        + cfops + QStringLiteral(")") + filtro;
}

} // namespace

TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(QWidget* dono,
                                                                                     dataaware::DataSource* fonte)
    : framework::TF_DetailGrid5(dono)
{
    setObjectName(QStringLiteral("F_NotaAvulsaDetalheItemExportacaoRemessa"));
    setWindowTitle(QStringLiteral("Detalhes Serviços Exportação"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Same helper as in the entry-note form: display edits are disabled too, and the lookup in
    // DBEditnotaExit fills their columns.
    auto edit = [&](const char* nome, const char* campo, int largura, bool leitura = false) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(fonte);
        e->SetDataField(QString::fromLatin1(campo));
        e->setMaximumWidth(largura);
        if (leitura) {
            e->SetReadOnly(true);
            e->setEnabled(false);
        }
        return e;
    };
    DBEditnota = edit("DBEditnota", "SEQUENCIAL_NOTA_SAIDA", 110);
    btnNE = new dataaware::TSpeedButton(QStringLiteral("btnNE"), QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"), corpo);
    DBEditRE = edit("DBEditRE", "NUMERO_RE", 160);
    DBEditqtd = edit("DBEditqtd", "QUANTIDADE_EXPORTADA", 120);
    g->addWidget(new QLabel(QStringLiteral("Chave Nota de Saída"), corpo), 0, 0);
    g->addWidget(DBEditnota, 0, 1);
    g->addWidget(btnNE, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Nota de Saída"), corpo), 1, 0);
    g->addWidget(edit("DBEditNotaSaida", "NOTA_SAIDA", 110, true), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Série"), corpo), 1, 3);
    g->addWidget(edit("DBEditSerie", "SERIE", 60, true), 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Data Emissão"), corpo), 2, 0);
    g->addWidget(edit("DBEditDataEmissao", "DATA_EMISSAO", 110, true), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), corpo), 3, 0);
    g->addWidget(edit("DBEditCliente", "CLIENTE", 320, true), 3, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Número R.E."), corpo), 4, 0);
    g->addWidget(DBEditRE, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Quantidade Exportada"), corpo), 5, 0);
    g->addWidget(DBEditqtd, 5, 1);
    g->setRowStretch(6, 1);
    formLayout()->addWidget(corpo, 1);
    resize(520, 300);
    FirstTabField = DBEditnota;
    btnNE->OnClick = [this](QObject* s) { btnNEClick(s); };
    DBEditnota->OnExit = [this](QObject* s) { DBEditnotaExit(s); };
    DBEditnota->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            btnNE->Click();
    };
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(QObject* Sender)
{
    framework::TF_DetailGrid5::FormShow(Sender);
    // Keeps the key the row had when the form opened. DBEditnotaExit compares with it to tell a
    // reference already in place from a newly entered one.
    vOldSequencialNotaSaida = MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value() : QVariant();
}

QString TF_NotaAvulsaDetalheItemExportacaoRemessa::CFOPsRemessaFormacaoLote()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT TO_NUMBER(CODIGO_NATUREZA_OPERACAO) FROM TALVO_MAT.NATUREZA_OPERACAO"
                                     " WHERE NVL(REMESSA_FORMACAO_LOTE,0) = 1")});
    q.Open();
    QStringList cfops;
    // Codes are written without decimals because linhasLote compares them with the truncated CFOP
    // of the line. Codes 5504 and 6504 give "5504,6504".
    for (; !q.Eof(); q.Next())
        cfops << QString::number(q.Fields()[0]->AsFloat(), 'f', 0);
    // An empty list would make "IN ()", which Oracle rejects; with "0" the statement stays valid
    // and finds no line.
    return cfops.isEmpty() ? QStringLiteral("0") : cfops.join(QLatin1Char(','));
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::btnNEClick(QObject*)
{
    if (!MainTable)
        return;
    DBEditnota->setFocus();
    // The lines are wrapped in a subquery because a WHERE cannot use the QUANTIDADE_LOTE alias at
    // its own level. Lines without balance are dropped first, then the rest are summed by note and
    // unit: 10 and 15 in the same unit show as one row of 25, while a second unit makes a second
    // row. Notes already referenced by an export item are not offered.
    const QString sql = QStringLiteral("SELECT TMP.SEQUENCIAL_NOTA_SAIDA \"Chave\", TMP.DATA_EMISSAO \"Data Emissão\","
                                       " TMP.ESPECIE \"Espécie\", TMP.SERIE \"Série\", TMP.NUMERO_DOCUMENTO \"Documento\","
                                       " TMP.NOME_DEST \"Cliente\", SUM(TMP.QUANTIDADE_LOTE) \"Qtde Lote\","
                                       " TMP.UNIDADE_MEDIDA \"Unidade Medida\" FROM (")
        + linhasLote(CFOPsRemessaFormacaoLote(),
                     QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.ITEM_NOTA_EXPORTACAO X"
                                    " WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"))
        + QStringLiteral(") TMP WHERE TMP.QUANTIDADE_LOTE > 0 GROUP BY TMP.SEQUENCIAL_NOTA_SAIDA, TMP.DATA_EMISSAO,"
                         " TMP.ESPECIE, TMP.SERIE, TMP.NUMERO_DOCUMENTO, TMP.NOME_DEST, TMP.UNIDADE_MEDIDA"
                         "   ORDER BY TMP.DATA_EMISSAO DESC ");
    const QVariant escolhido = framework::F_PesquisaGlobal5->Open(sql, 1, 2, 1, framework::pgSingle, QString());
    if (escolhido.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(escolhido);
    DBEditnotaExit(DBEditnota);
}

// Three cases: an empty key clears the display columns, the key found at opening is accepted as it
// is, and another key is looked up.
void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditnotaExit(QObject*)
{
    if (!MainTable)
        return;
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    if (chave.isNull() || chave.toString().isEmpty()) {
        for (const char* c : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE"})
            if (db::Field* f = MainTable->FindField(QString::fromLatin1(c)))
                f->Clear();
        return;
    }
    // The lookup below refuses a note that an export item already references, and a saved row is
    // itself such a reference. Without this return, merely passing through the edit of an existing
    // reference would be refused. On a new row the old key is empty, so a typed key goes on to the
    // lookup.
    if (chave.toString() == vOldSequencialNotaSaida.toString())
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The same lines for this note alone; one already referenced by any export item is refused too.
    q.SQL().setLines({linhasLote(CFOPsRemessaFormacaoLote(),
                                 QStringLiteral("           AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA "
                                                " AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.ITEM_NOTA_EXPORTACAO X"
                                                " WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"))});
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(chave);
    q.Open();
    if (q.Eof()) {
        ui::MessageDlg(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste "
                                      "item! Por favor verifique!"),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // Here the names differ between query and row, so each pair is given: NUMERO_DOCUMENTO feeds
    // NOTA_SAIDA and NOME_DEST feeds CLIENTE. A destination column missing from the dataset is
    // skipped.
    auto copia = [&](const char* destino, const char* origem) {
        if (db::Field* f = MainTable->FindField(QString::fromLatin1(destino)))
            f->SetValue(q.FieldByName(QString::fromLatin1(origem))->Value());
    };
    copia("NOTA_SAIDA", "NUMERO_DOCUMENTO");
    copia("DATA_EMISSAO", "DATA_EMISSAO");
    copia("SERIE", "SERIE");
    copia("CLIENTE", "NOME_DEST");
    // No edit of this form shows this column. It is stored in the row because ValidaReferencia
    // reads it from there as the lot balance.
    copia("QUANTIDADE_LOTE", "QUANTIDADE_LOTE");
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::ValidaReferencia()
{
    // Passing true brings the lot balance into the check, next to the registration number and
    // quantity that the entry-note form also checks. MainTable must be set and must have the
    // QUANTIDADE_LOTE column.
    const QString recusa = RecusaReferenciaExportacao(
        MainTable->FieldByName(QStringLiteral("NUMERO_RE"))->AsString(),
        MainTable->FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA"))->AsFloat(), true,
        MainTable->FieldByName(QStringLiteral("QUANTIDADE_LOTE"))->AsFloat());
    if (recusa.isEmpty())
        return;
    ui::MessageDlg(recusa, ui::mtError, {ui::mbOK});
    ui::Abort();
}

} // namespace talvo::standalone_invoice
