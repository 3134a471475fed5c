/*
 * Edits one cattle item directly on the row held by the detail window's dataset, so the form keeps
 * no copy of the values. The constructor binds the controls to that row and wires the search
 * buttons and exit handlers. A search result passes through escolhe, which stores the code and
 * then runs the same exit handler that a typed code meets, so both ways of filling a code share
 * the lookup of its description. The nature of operation is also checked against the states of the
 * company and the invoice, and leaving quantity or unit value renews the total.
 */
#include "invoice_maintenance/U_NotasFiscaisGadoItensDetalhe.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ComponentesItem.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>

namespace talvo::invoice_maintenance {

using campos::emEdicao;
using campos::num;
using campos::poe;
using campos::txt;
using standalone_invoice::AbreConsulta;

// The detail window is kept as a plain pointer and is not owned. It must outlive this form,
// because item(), nota() and the nature checks go through it each time they run.
TF_NotasFiscaisGadoItensDetalhe::TF_NotasFiscaisGadoItensDetalhe(TF_NotasFiscaisDetalhe* detalhe)
    : TF_ItemNotaFiscalDetalhe(nullptr), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_NotasFiscaisGadoItensDetalhe"));
    SetCaption(QStringLiteral("Detalhes Item"));
    const CamposItem c(detalhe->DS_Item_Gado, 110);
    auto rotulo = [](const char* t) { return CamposItem::rotulo(nullptr, t); };

    DBTextNotaEntrada = c.exibe(this, "DBTextNotaEntrada", "NOTA_ENTRADA");
    DBEdit6 = c.texto(this, "DBEdit6", "DESCRICAO");
    DBEdit11 = c.texto(this, "DBEdit11", "CODIGO_UNIDADE_MEDIDA");
    DBEdit11->setFixedWidth(60);
    b_unidade = CamposItem::pesquisa(this, "b_unidade");
    DBTextUnidade = c.exibe(this, "DBTextUnidade", "UNIDADE_MEDIDA");
    DBEdit2 = c.texto(this, "DBEdit2", "CODIGO_NATUREZA_OPERACAO");
    DBEdit2->setFixedWidth(80);
    SpeedButton1 = CamposItem::pesquisa(this, "SpeedButton1");
    DBTextNatureza = c.exibe(this, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO");
    DBEdit25 = c.texto(this, "DBEdit25", "SITUACAO_TRIBUTARIA_ICMS");
    DBEdit25->setFixedWidth(60);
    b_situacao_ICMS = CamposItem::pesquisa(this, "b_situacao_ICMS");
    DBTextSituacaoIcms = c.exibe(this, "DBTextSituacaoIcms", "DESCRICAO_SITUACAO_ICMS");
    DBEdit1 = c.texto(this, "DBEdit1", "SITUACAO_TRIBUTARIA_IPI");
    DBEdit1->setFixedWidth(60);
    b_situacao_IPI = CamposItem::pesquisa(this, "b_situacao_IPI");
    DBTextSituacaoIpi = c.exibe(this, "DBTextSituacaoIpi", "DESCRICAO_SITUACAO_IPI");
    DBEdit5 = c.numero(this, "DBEdit5", "QUANTIDADE", 2);
    DBEdit3 = c.numero(this, "DBEdit3", "VALOR_UNITARIO", 8);
    DBTextValorTotal = c.exibe(this, "DBTextValorTotal", "VALOR_TOTAL");

    auto* g = new QGridLayout;
    g->setContentsMargins(8, 8, 8, 8);
    int r = 0;
    // Puts the title and the controls on the same grid row: r is captured by reference and moves
    // on only after its second use. The first call fills row 0 and the ninth fills row 8.
    auto fila = [&](const char* titulo, QLayout* l) {
        g->addWidget(rotulo(titulo), r, 0);
        g->addLayout(l, r++, 1);
    };
    fila("Nota Entrada", CamposItem::linha({DBTextNotaEntrada}));
    fila("Descrição", CamposItem::linha({DBEdit6}, false));
    fila("Unidade Medida", CamposItem::linha({DBEdit11, b_unidade, DBTextUnidade}));
    fila("Código Natureza Operação", CamposItem::linha({DBEdit2, SpeedButton1, DBTextNatureza}));
    fila("Situação Tributária ICMS", CamposItem::linha({DBEdit25, b_situacao_ICMS, DBTextSituacaoIcms}));
    fila("Situação Tributária IPI", CamposItem::linha({DBEdit1, b_situacao_IPI, DBTextSituacaoIpi}));
    fila("Quantidade", CamposItem::linha({DBEdit5}));
    fila("Valor Unitário", CamposItem::linha({DBEdit3}));
    fila("Valor Total", CamposItem::linha({DBTextValorTotal}));
    // After the nine rows r is 9, an empty row. Giving it the stretch lets it take the spare
    // height, so the rows above stay together at the top.
    g->setRowStretch(r, 1);
    formLayout()->addLayout(g, 1);
    // The pairs form one chain, each starting at the edit where the one before ended. A new edit
    // has to be spliced in by changing the pair around it, or the chain breaks at that point. The
    // search buttons and the display texts are not part of the chain.
    for (auto [de, para] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {DBEdit6, DBEdit11}, {DBEdit11, DBEdit2}, {DBEdit2, DBEdit25}, {DBEdit25, DBEdit1}, {DBEdit1, DBEdit5},
             {DBEdit5, DBEdit3}})
        setTabOrder(de, para);

    // Only prepared here, with its parameter still open. The nature search and the nature check
    // run it through ReabreUF with the key of the current invoice, so the state is read again for
    // each use.
    Q_UF = novaConsulta(this, "Q_UF", {QStringLiteral("SELECT uf uf_cliente_fornecedor FROM talvo_mat.nota_saida n"),
                                       QStringLiteral(" WHERE n.sequencial_nota_saida = :sequencial_nota_saida")});

    LigaF3(DBEdit11, b_unidade);
    LigaF3(DBEdit25, b_situacao_ICMS);
    LigaF3(DBEdit1, b_situacao_IPI);
    b_unidade->OnClick = [this](QObject* s) { b_unidadeClick(s); };
    b_situacao_ICMS->OnClick = [this](QObject* s) { b_situacao_ICMSClick(s); };
    b_situacao_IPI->OnClick = [this](QObject* s) { b_situacao_IPIClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    DBEdit11->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit25->OnExit = [this](QObject* s) { DBEdit25Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };

    resize(620, 330);
}

// Resolved through the detail window on every call, so the handlers work on the dataset the window
// holds at that moment.
db::DataSet& TF_NotasFiscaisGadoItensDetalhe::item() { return *detalhe_->Q_Item_Gado; }

db::DataSet& TF_NotasFiscaisGadoItensDetalhe::nota() { return *detalhe_->MainTable; }

// The right to change values is asked again on each show, so a form that is reused follows the
// current answer. Quantity and unit value turn read-only without it; the other edits are not
// affected here.
void TF_NotasFiscaisGadoItensDetalhe::FormShow(QObject* Sender)
{
    // Set ahead of the base handler, so the value is already in place while that handler runs.
    FirstTabField = DBEdit6;
    TF_ItemNotaFiscalDetalhe::FormShow(Sender);
    const bool autorizado = detalhe_->Usuario_Autorizado_Alterar_Notas();
    for (dataaware::TDBNumEdit* e : {DBEdit5, DBEdit3}) {
        e->SetReadOnly(!autorizado);
        Pinta(e, autorizado, frame::clMenu);
    }
}

// Common end of the four searches. The field is written first and the exit handler called second,
// because the handlers look the description up from the code stored in the row. Storing a value
// from code does not make the edit lose focus, hence the explicit call through the member pointer.
// With comoTexto the value is stored as a string, as the two tax situations ask; unit and nature
// pass the variant on unchanged.
void TF_NotasFiscaisGadoItensDetalhe::escolhe(const QVariant& escolha, const char* campo, bool comoTexto,
                                             void (TF_NotasFiscaisGadoItensDetalhe::*saida)(QObject*), QObject* edicao)
{
    if (escolha.isNull())
        return;
    db::Field* f = item().FieldByName(QLatin1String(campo));
    if (comoTexto)
        f->SetAsString(escolha.toString());
    else
        f->SetValue(escolha);
    (this->*saida)(edicao);
}

void TF_NotasFiscaisGadoItensDetalhe::b_unidadeClick(QObject*)
{
    DBEdit11->setFocus();
    escolhe(standalone_invoice::Pesquisa5(
                QStringLiteral("SELECT /*PRG #6754*/ descricao \"Descrição\", codigo_unidade_medida \"Código\"\n"
                               "  FROM TALVO_MAT.UNIDADE_MEDIDA"),
                2, 2, 1, framework::pgSingle),
            "CODIGO_UNIDADE_MEDIDA", false, &TF_NotasFiscaisGadoItensDetalhe::DBEdit11Exit, DBEdit11);
}

// Renews the unit's name from the code in the row, not from the text of the edit. A code picked in
// the search and a typed one therefore end in the same lookup.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit11Exit(QObject*)
{
    item().FieldByName(QStringLiteral("UNIDADE_MEDIDA"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("Talvo_Mat.Unidade_Medida"), QStringLiteral("descricao"),
                                           QStringLiteral("codigo_unidade_medida"), QString(),
                                           txt(item(), "CODIGO_UNIDADE_MEDIDA")));
}

void TF_NotasFiscaisGadoItensDetalhe::b_situacao_ICMSClick(QObject*)
{
    DBEdit25->setFocus();
    escolhe(standalone_invoice::Pesquisa5(
                QStringLiteral("SELECT /*PRG #6752*/ Descricao \"Descrição\", Codigo_Situacao_Tributaria \"Situação Tributária\"\n"
                               "  FROM TALVO_FIS.Situacao_Tributaria"),
                2, 2, 1, framework::pgWordSearch),
            "SITUACAO_TRIBUTARIA_ICMS", true, &TF_NotasFiscaisGadoItensDetalhe::DBEdit25Exit, DBEdit25);
}

void TF_NotasFiscaisGadoItensDetalhe::DBEdit25Exit(QObject*)
{
    // Focus can also leave the edit while the row is merely being viewed. Without this test the
    // lookup below would then write a field of a row that is not being edited.
    if (!emEdicao(item()))
        return;
    item().FieldByName(QStringLiteral("DESCRICAO_SITUACAO_ICMS"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"), QStringLiteral("Descricao"),
                                           QStringLiteral("Codigo_Situacao_Tributaria"), QString(),
                                           txt(item(), "SITUACAO_TRIBUTARIA_ICMS")));
}

void TF_NotasFiscaisGadoItensDetalhe::b_situacao_IPIClick(QObject*)
{
    DBEdit1->setFocus();
    escolhe(standalone_invoice::Pesquisa5(
                QStringLiteral("SELECT /*PRG #6754*/ S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_IPI \"Código Situação Tributária\"\n"
                               "  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_IPI S\n"
                               " ORDER BY S.CODIGO_SITUACAO_IPI"),
                2, 2, 1, framework::pgWordSearch),
            "SITUACAO_TRIBUTARIA_IPI", true, &TF_NotasFiscaisGadoItensDetalhe::DBEdit1Exit, DBEdit1);
}

void TF_NotasFiscaisGadoItensDetalhe::DBEdit1Exit(QObject*)
{
    // Same condition as for the ICMS situation: the description is written only while the row is
    // being edited.
    if (!emEdicao(item()))
        return;
    item().FieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria_IPI"), QStringLiteral("Descricao"),
                                           QStringLiteral("Codigo_Situacao_IPI"), QString(),
                                           txt(item(), "SITUACAO_TRIBUTARIA_IPI")));
}

void TF_NotasFiscaisGadoItensDetalhe::SpeedButton1Click(QObject*)
{
    DBEdit2->setFocus();
    const QString uf = ReabreUF(*Q_UF, item().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    // Stays empty unless valida_cfop is 1, and is handed on empty to SqlPesquisaNatureza. With 1,
    // the required type comes from comparing the company's state with the invoice's.
    QString tipo;
    if (detalhe_->valida_cfop == 1)
        tipo = TipoNaturezaExigido(txt(nota(), "UF_EMPRESA"), uf);
    // The conditional operator binds more loosely than the two tests, so the whole "empty or DE"
    // decides: an empty type or DE gives the heading Nome, another type gives Descrição.
    const QString titulo = tipo.isEmpty() || tipo == QLatin1String("DE") ? QStringLiteral("Nome") : QStringLiteral("Descrição");
    escolhe(standalone_invoice::Pesquisa5(SqlPesquisaNatureza(QStringLiteral("/*PRG #6754*/"), tipo, titulo), 2, 1, 1,
                                          framework::pgWordSearch),
            "CODIGO_NATUREZA_OPERACAO", false, &TF_NotasFiscaisGadoItensDetalhe::DBEdit2Exit, DBEdit2);
}

// Checks the nature code in two steps and writes its name last. The code must exist among the
// natures with OPERACAO 'S', and its type must then pass RecusaNaturezaOperacao for the two
// states. Because the name is stored at the very end, a refused code does not put its own name
// into the row. A blank code, or a row not being edited, skips everything, including both queries.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit2Exit(QObject*)
{
    db::DataSet& i = item();
    if (!emEdicao(i) || DBEdit2->text().trimmed().isEmpty())
        return;
    const QString uf = ReabreUF(*Q_UF, nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG #6754*/ TIPO_NATUREZA, NOME"),
                           QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                           QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                           QStringLiteral("   AND OPERACAO = 'S'")},
                          {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), num(i, "CODIGO_NATUREZA_OPERACAO")}});
    // The lines further down read the row that was found, so they count on RecusaCampo not
    // returning to this point.
    if (q->IsEmpty())
        RecusaCampo(DBEdit2, QStringLiteral("Natureza de Operação inexistente !"));
    // An empty answer means the nature is accepted; otherwise the answer is the message shown to
    // the user.
    const QString recusa = RecusaNaturezaOperacao(detalhe_->valida_cfop, q->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString(),
                                                  txt(nota(), "UF_EMPRESA"), uf);
    if (!recusa.isEmpty())
        RecusaCampo(DBEdit2, recusa);
    i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))->SetValue(q->FieldByName(QStringLiteral("NOME"))->Value());
}

// Multiplies the stored quantity by the stored unit value. For example, 2.5 at 3.12345678 gives
// 7.80864195, not 7.81, so code that compares this field with a rounded amount has to round it
// first.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit5Exit(QObject*)
{
    // Unrounded: the list shows two places, the row keeps the product.
    poe(item(), "VALOR_TOTAL", num(item(), "QUANTIDADE") * num(item(), "VALOR_UNITARIO"));
}

// Either factor changes the product, so leaving the unit value runs the same calculation as
// leaving the quantity.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit3Exit(QObject* Sender) { DBEdit5Exit(Sender); }

} // namespace talvo::invoice_maintenance
