/*
 * Edits one tax row of the invoice in place, letting the kind of taxation and the tax type decide
 * which amounts can be typed. HabilitaDesabilita sets the edits when the form opens and after the
 * tax type changes; DBRadioGroup1Click does so when the user picks a kind, and also resets amounts
 * the new kind does not use. A change of the rate recomputes the tax value of a taxed row. The
 * handlers share the row returned by linha(), and saving a changed row raises alterou_tributacao
 * in the detail window.
 */
#include "invoice_maintenance/U_NotasFiscaisTributacaoDetalhe.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace talvo::invoice_maintenance {

using standalone_invoice::CorFundo;

namespace {

// Positions of the taxation kinds; stored as 1, 2, 3 and 5.
enum { itTributado = 0, itIsentas = 1, itOutras = 2, itSubstituicao = 3 };

const QColor clInactiveBorder{244, 247, 252};

// Switches the edit and its background in one call, so that the colour tells the user whether it
// accepts input. The two are not derived from each other: callers have to pass a colour that fits
// the flag.
void estado(QWidget* w, bool habilitado, const QColor& cor)
{
    w->setEnabled(habilitado);
    CorFundo(w, cor);
}

} // namespace

// The detail window is not owned and must outlive the form: it supplies the data source, the row,
// the invoice and the flag set on saving.
TF_NotasFiscaisTributacaoDetalhe::TF_NotasFiscaisTributacaoDetalhe(TF_NotasFiscaisDetalhe* detalhe)
    : framework::TF_DetailGrid5(nullptr), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_NotasFiscaisTributacaoDetalhe"));
    SetCaption(QStringLiteral("Detalhe Tributação de Impostos"));
    B_Novo->SetVisible(false);
    dataaware::DataSource* fonte = detalhe->DS_Tributacao_Saida;
    auto edit = [&](const char* nome, const char* campo) { return campoTexto(this, nome, fonte, campo); };
    // A bound edit dressed up as a label. It follows its field like the other controls, while
    // read-only and NoFocus keep the user from typing in it or tabbing to it.
    auto rotulo = [&](const char* nome, const char* campo) {
        auto* e = edit(nome, campo);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("QLineEdit { color: navy; font-weight: bold; border: none; background: transparent; }"));
        return e;
    };
    auto numero = [&](const char* nome, const char* campo, int casas) {
        return campoNumero(this, nome, fonte, campo, casas);
    };
    auto pesquisa = [&](const char* nome) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."),
                                              QStringLiteral("Pesquisa (F3)"), this);
        b->setMaximumWidth(26);
        return b;
    };
    DBEdit1 = edit("DBEdit1", "CODIGO_NATUREZA_OPERACAO");
    DBEdit1->setFixedWidth(80);
    b_natureza = pesquisa("b_natureza");
    DBText1 = rotulo("DBText1", "NOME");
    DBEdit2 = edit("DBEdit2", "CODIGO_TIPO_IMPOSTO");
    DBEdit2->setFixedWidth(80);
    b_imposto = pesquisa("b_imposto");
    DBText2 = rotulo("DBText2", "DESCRICAO_TIPO_IMPOSTO");
    DBRadioGroup1 = new dataaware::TDBRadioGroup(this);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(QStringLiteral("Tipo"));
    DBRadioGroup1->SetItems({QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"),
                             QStringLiteral("Substituição Tributária")});
    // Matched to the captions above by position, and to the enum as well, so the three lists have
    // to change together. Position and stored code differ: the fourth button has ItemIndex 3 but
    // stores 5, and the first has index 0 but stores 1. Compare ItemIndex with the enum and
    // CODIGO_TIPO_TRIBUTACAO with the stored codes.
    DBRadioGroup1->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")});
    DBRadioGroup1->SetColumns(4);
    DBRadioGroup1->SetDataSource(fonte);
    DBRadioGroup1->SetDataField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    DBRadioGroup1->setFocusPolicy(Qt::NoFocus);
    LabelBase = new QLabel(QStringLiteral("Base Cálculo"), this);
    LabelBase->setObjectName(QStringLiteral("LabelBase"));
    DBEditBase = numero("DBEditBase", "BASE_CALCULO", 2);
    DBEditAliquota = numero("DBEditAliquota", "ALIQUOTA", 4);
    DBEditAliquotaCorresp = numero("DBEditAliquotaCorresp", "ALIQUOTA_ICMS_CORRESP", 4);
    DBEditValor = numero("DBEditValor", "IMPOSTO_DEBITADO", 2);
    DBEditObservacoes = edit("DBEditObservacoes", "OBSERVACOES");
    DBEditObservacoes->setFixedWidth(421);
    // HabilitaDesabilita touches this edit only for tax types 1 and 2. Without a closed start it
    // would open enabled for a row with another type or with none.
    estado(DBEditAliquotaCorresp, false, frame::clMenu);

    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 8);
    // The third widget takes the stretch, so the description fills the rest of the line while the
    // code edit and its button keep their widths.
    auto par = [&](QWidget* a, QWidget* b, QWidget* c) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(a);
        h->addWidget(b);
        h->addWidget(c, 1);
        return h;
    };
    auto porcento = [&](QWidget* e) {
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(new QLabel(QStringLiteral("%"), this));
        h->addStretch(1);
        return h;
    };
    g->addWidget(new QLabel(QStringLiteral("Natureza Operação"), this), 0, 0);
    g->addLayout(par(DBEdit1, b_natureza, DBText1), 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Imposto"), this), 1, 0);
    g->addLayout(par(DBEdit2, b_imposto, DBText2), 1, 1, 1, 3);
    g->addWidget(DBRadioGroup1, 2, 0, 1, 4);
    g->addWidget(LabelBase, 3, 0);
    g->addWidget(DBEditBase, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Alíquota"), this), 3, 2);
    g->addLayout(porcento(DBEditAliquota), 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Alíquota Correspondente"), this), 4, 0);
    g->addLayout(porcento(DBEditAliquotaCorresp), 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), this), 4, 2);
    g->addWidget(DBEditValor, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Observações"), this), 5, 0);
    g->addWidget(DBEditObservacoes, 5, 1, 1, 3);
    g->setRowStretch(6, 1);
    formLayout()->addLayout(g, 1);
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEditBase);
    setTabOrder(DBEditBase, DBEditAliquota);
    setTabOrder(DBEditAliquota, DBEditAliquotaCorresp);
    setTabOrder(DBEditAliquotaCorresp, DBEditValor);
    setTabOrder(DBEditValor, DBEditObservacoes);

    DBEdit1->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            b_natureza->Click();
    };
    // The key does the same as the button, so it tests the button's state first: a disabled search
    // cannot be opened from the keyboard either.
    DBEdit2->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && b_imposto->isEnabled())
            b_imposto->Click();
    };
    b_natureza->OnClick = [this](QObject* s) { b_naturezaClick(s); };
    b_imposto->OnClick = [this](QObject* s) { b_impostoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBRadioGroup1->OnClick = [this](QObject* s) { DBRadioGroup1Click(s); };
    // Tied to the change of the rate and not to leaving the edit, so the value is renewed while
    // the rate is being typed.
    DBEditAliquota->OnChange = [this](QObject*) { CalculaImpostoDebitado(); };
    resize(566, 297 + 40);
}

// The row belongs to the detail window's query. What is written through this pointer is therefore
// seen there at once, before anything is saved.
db::Query* TF_NotasFiscaisTributacaoDetalhe::linha() const
{
    return detalhe_->Q_Tributacao_Saida;
}

void TF_NotasFiscaisTributacaoDetalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    framework::TF_DetailGrid5::FormShow(Sender);
    // Runs after the base handler, so the states chosen for the current row are the last ones
    // applied on opening.
    HabilitaDesabilita();
}

void TF_NotasFiscaisTributacaoDetalhe::b_naturezaClick(QObject*)
{
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    db::Query* nota = detalhe_->MainTable;
    const QString ufEmpresa = nota->FieldByName(QStringLiteral("UF_EMPRESA"))->AsString();
    const QString ufCliente = nota->FieldByName(QStringLiteral("ESTADO_CLIENTE"))->AsString();
    // FE is the starting point and the tests below replace it. With company SP, a customer in SP
    // gives DE, one in MG leaves FE, and one marked EX gives EI. Equality is tested first, so EX
    // counts only when it differs from the company's state.
    QString tipo = QStringLiteral("FE"), titulo = QStringLiteral("Descrição");
    if (ufEmpresa == ufCliente) {
        tipo = QStringLiteral("DE");
        titulo = QStringLiteral("Nome");
    } else if (ufCliente == QLatin1String("EX")) {
        tipo = QStringLiteral("EI");
    }
    // The two-argument arg() fills both markers in a single pass; the heading lands inside the
    // quoted column alias and the type inside the SQL literal.
    const QString sql = QStringLiteral("SELECT NOME \"%1\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                       "  FROM TALVO_MAT.NATUREZA_OPERACAO\n"
                                       " WHERE OPERACAO = 'S'\n"
                                       "   AND TIPO_NATUREZA = '%2'\n"
                                       " ORDER BY NOME")
                            .arg(titulo, tipo);
    const QVariant escolha = standalone_invoice::Pesquisa5(sql, 2, 2, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    linha()->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(escolha);
    // Storing the field from code does not fire the edit's exit, so the handler is called by hand.
    // It reads the code from the row and must come after the assignment.
    DBEdit1Exit(DBEdit1);
}

void TF_NotasFiscaisTributacaoDetalhe::DBEdit1Exit(QObject*)
{
    db::Query* q = linha();
    const db::Field* codigo = q->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    // Without a code there is nothing to look up, so the query is spared and NOME is left alone.
    if (codigo->IsNull())
        return;
    q->FieldByName(QStringLiteral("NOME"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("talvo_mat.natureza_operacao"), QStringLiteral("nome"),
                                           QStringLiteral("codigo_natureza_operacao"), QString(), codigo->Value()));
}

// Offers only the taxes of the company's country: the invoice's company leads to its country, the
// country to its tax types, and of those the ones with saida = 1 remain. The choice then takes the
// same path as a typed code.
void TF_NotasFiscaisTributacaoDetalhe::b_impostoClick(QObject*)
{
    if (DBEdit2->isEnabled())
        DBEdit2->setFocus();
    const QString sql = QStringLiteral(
        "SELECT t.codigo_tipo_imposto \"Código\", t.descricao \"Nome\"\n"
        "  FROM TALVO_FIS.TIPO_IMPOSTO t, TALVO_FIS.PAIS_TIPO_IMPOSTO pt, TALVO_FIS.PAIS pa, TALVO_FIS.EMPRESA e\n"
        " WHERE pt.codigo_tipo_imposto = t.codigo_tipo_imposto\n"
        "   AND pa.id_pais = pt.id_pais\n"
        "   AND e.id_pais = pa.id_pais\n"
        "   AND t.saida                = 1\n"
        "   AND e.codigo_empresa = %1")
        .arg(detalhe_->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
    const QVariant escolha = standalone_invoice::Pesquisa5(sql, 1, 1, 1, framework::pgSingle);
    if (escolha.isNull())
        return;
    linha()->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->SetAsFloat(escolha.toDouble());
    DBEdit2Exit(DBEdit2);
}

// Renews the description and then the edit states. The second step is needed because the tax type
// decides whether the corresponding rate can be typed and whether the substitution kind may be
// chosen.
void TF_NotasFiscaisTributacaoDetalhe::DBEdit2Exit(QObject*)
{
    db::Query* q = linha();
    q->FieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Tipo_Imposto"), QStringLiteral("Descricao"),
                                           QStringLiteral("Codigo_Tipo_Imposto"), QString(),
                                           q->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsInteger()));
    HabilitaDesabilita();
}

// Derives the states from the selected kind first and from the stored tax type second. It does not
// clear amounts, so opening a saved row leaves its figures as they are; the one field it may write
// is the kind itself, when the tax type does not admit substitution.
void TF_NotasFiscaisTributacaoDetalhe::HabilitaDesabilita()
{
    const int item = DBRadioGroup1->ItemIndex();
    switch (item) {
    case itTributado:
        LabelBase->setText(QStringLiteral("Base Cálculo"));
        estado(DBEditAliquota, true, frame::clWhite);
        estado(DBEditValor, true, frame::clWhite);
        break;
    case itIsentas:
    case itOutras:
        LabelBase->setText(item == itIsentas ? QStringLiteral("Valor Isentas") : QStringLiteral("Valor Outras"));
        estado(DBEditAliquota, false, frame::clMenu);
        estado(DBEditValor, false, frame::clMenu);
        break;
    case itSubstituicao:
        LabelBase->setText(QStringLiteral("Base Cálculo"));
        estado(DBEditValor, true, frame::clWhite);
        estado(DBEditAliquota, false, clInactiveBorder);
        break;
    // With no known kind selected, the label and the two edits keep their present state.
    default:
        break;
    }
    const db::Field* tipo = linha()->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    // The corresponding rate is open for tax 1 or 2 combined with Isentas or Outras. Tax 2 with
    // Outras enables it and tax 2 with Tributado disables it; for another tax, or none, the edit
    // is not touched here.
    if (!tipo->IsNull() && (tipo->AsInteger() == 1 || tipo->AsInteger() == 2)) {
        const bool correspondente = item == itIsentas || item == itOutras;
        estado(DBEditAliquotaCorresp, correspondente, correspondente ? frame::clWhite : frame::clMenu);
    }
    // Substitution is reserved for tax type 1, but a row whose type is still null keeps the option
    // as well. For type 2, say, a selected substitution falls back to Tributado and its button is
    // then disabled.
    if (!tipo->IsNull() && tipo->AsInteger() != 1) {
        if (DBRadioGroup1->ItemIndex() == itSubstituicao) {
            DBRadioGroup1->SetItemIndex(itTributado);
            db::Query* q = linha();
            // A dataset takes field values only while editing or inserting. In a row that is just
            // being viewed, the button moves and the stored kind stays. The 1 written below is the
            // stored code of Tributado, whose position is 0.
            if (q->State() == db::dsEdit || q->State() == db::dsInsert)
                q->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(1);
        }
        DBRadioGroup1->SetItemEnabled(itSubstituicao, false);
    } else {
        DBRadioGroup1->SetItemEnabled(itSubstituicao, true);
    }
}

// Handles a kind picked by the user. Unlike HabilitaDesabilita it also drops amounts that no
// longer apply, and it takes the tax type from the text of the edit, not from the field.
void TF_NotasFiscaisTributacaoDetalhe::DBRadioGroup1Click(QObject*)
{
    db::Query* q = linha();
    const int item = DBRadioGroup1->ItemIndex();
    const QString tipo = DBEdit2->text().trimmed();
    // The negated form of "tax 1 or 2, and Isentas or Outras". Tax 2 with Outras reaches the else
    // branch and opens the corresponding rate; tax 2 with Tributado, or tax 3 with Isentas, closes
    // and empties it.
    if ((tipo != QLatin1String("1") && tipo != QLatin1String("2")) || (item != itIsentas && item != itOutras)) {
        estado(DBEditAliquotaCorresp, false, frame::clMenu);
        if (q->State() == db::dsEdit || q->State() == db::dsInsert)
            q->FieldByName(QStringLiteral("ALIQUOTA_ICMS_CORRESP"))->Clear();
        // Clears the control separately, so the screen is emptied even when the state test above
        // kept the field from being cleared.
        DBEditAliquotaCorresp->clear();
    } else {
        estado(DBEditAliquotaCorresp, true, frame::clWhite);
    }
    // Isentas and Outras carry neither rate nor tax value. Should resetting the rate set off
    // CalculaImpostoDebitado, the outcome is the same, since a rate of 0 gives 0 on any base.
    auto zera = [q] {
        q->FieldByName(QStringLiteral("IMPOSTO_DEBITADO"))->SetAsFloat(0);
        q->FieldByName(QStringLiteral("ALIQUOTA"))->SetAsFloat(0);
    };
    switch (item) {
    case itTributado:
        LabelBase->setText(QStringLiteral("Base Cálculo"));
        estado(DBEditValor, true, frame::clWhite);
        estado(DBEditAliquota, true, frame::clWhite);
        break;
    case itIsentas:
        LabelBase->setText(QStringLiteral("Valor Isentas"));
        zera();
        estado(DBEditValor, false, frame::clMenu);
        estado(DBEditAliquota, false, frame::clMenu);
        break;
    case itOutras:
        // The rate keeps its state here; the next show disables it.
        LabelBase->setText(QStringLiteral("Valor Outras"));
        zera();
        estado(DBEditValor, false, frame::clMenu);
        break;
    case itSubstituicao:
        LabelBase->setText(QStringLiteral("Base Cálculo"));
        estado(DBEditAliquota, false, frame::clMenu);
        estado(DBEditValor, true, frame::clWhite);
        break;
    default:
        break;
    }
}

// Takes the rate as a percentage of the base: 12 on a base of 1500 gives 12 / 100 * 1500 = 180. A
// stored kind other than 1 writes 0.
void TF_NotasFiscaisTributacaoDetalhe::CalculaImpostoDebitado()
{
    db::Query* q = linha();
    // The rate control also changes when another row is merely displayed, and that must not write
    // anything. A row being inserted is left out too, so its value stays as typed.
    if (q->State() != db::dsEdit)
        return;
    double valor = 0;
    if (q->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsInteger() == 1)
        valor = q->FieldByName(QStringLiteral("ALIQUOTA"))->AsFloat() / 100
              * q->FieldByName(QStringLiteral("BASE_CALCULO"))->AsFloat();
    q->FieldByName(QStringLiteral("IMPOSTO_DEBITADO"))->SetAsFloat(valor);
}

// Three steps whose order matters: finish the pending exit handlers, note whether the row differs,
// then save.
void TF_NotasFiscaisTributacaoDetalhe::B_GravaClick(QObject* Sender)
{
    // Runs first so that what the exit handlers write, such as a looked-up description, is in the
    // row before it is compared and saved.
    ExecutaOnExit();
    db::Query* q = linha();
    // Has to be read before the save, because a successful save leaves no pending change to
    // detect. If the base handler throws, the flag below is not reached. An unchanged row leaves
    // the flag as it was and does not reset one raised earlier.
    const bool mudou = q->UpdatesPending() || frame::RegistroAlterado(q);
    framework::TF_DetailGrid5::B_GravaClick(Sender);
    // Only a row that reached the database asks for the invoice's validation.
    if (mudou)
        detalhe_->alterou_tributacao = true;
}

} // namespace talvo::invoice_maintenance
