/*
 * Edits one tax line through controls bound directly to the header editor's dataset, so typed
 * values land in its current row and no copy is held here. Leaving the nature or tax type edit
 * looks the code up and fills in its name; a search button writes the chosen code and then runs
 * the same exit handler. The treatment group decides which amounts are open, and leaving the rate
 * works out the tax amount. The exit handlers write to the row only while it is in insert or edit
 * state, because they also run when the window is merely shown or tabbed through.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Tributacao.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace talvo::standalone_invoice {

namespace {

// Treatment items in order: Tributado, Isentas, Outras, Substituição Tributária.
enum { itTributado = 0, itIsentas = 1, itOutras = 2, itSubstituicao = 3 };

// Background of the locked rate under Substituição Tributária, which sets it apart from the menu
// colour used for Isentas and Outras.
const QColor clInactiveBorder{244, 247, 252};

} // namespace

// Builds the controls, lays them out and wires the events. DS_Tributacao is read from detalhe
// right away, so the header editor must have created it before this window. The detalhe pointer is
// kept and followed on each row access, so it must stay valid as long as the window does.
TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe* detalhe)
    : framework::TF_DetailGrid2(detalhe), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_Tributacao"));
    SetCaption(QStringLiteral("Tributação Nota Avulsa"));
    dataaware::DataSource* fonte = detalhe->DS_Tributacao;
    // A width of 0 means no limit, so the edit is free to stretch with the layout.
    auto edit = [&](const char* nome, const char* campo, int largura = 0) {
        auto* e = new dataaware::TDBEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(fonte);
        e->SetDataField(QString::fromLatin1(campo));
        if (largura)
            e->setMaximumWidth(largura);
        return e;
    };
    auto numero = [&](const char* nome, const char* campo, int casas) {
        auto* e = new dataaware::TDBNumEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(fonte);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetDecimalPlaces(casas);
        return e;
    };
    auto pesquisa = [&](const char* nome) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."),
                                              QStringLiteral("Pesquisa (F3)"), this);
        b->setMaximumWidth(26);
        return b;
    };
    DBEdit1 = edit("DBEdit1", "CODIGO_NATUREZA_OPERACAO", 80);
    b_nop = pesquisa("b_nop");
    DBText1 = edit("DBText1", "NOME_NATUREZA_OPERACAO");
    // The name is filled in by DBEdit1Exit and not typed, so the edit is read-only and takes no
    // focus; Tab goes past it.
    DBText1->SetReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    DBEdit3 = edit("DBEdit3", "CODIGO_TIPO_IMPOSTO", 80);
    b_imposto = pesquisa("b_imposto");
    DBText3 = edit("DBText3", "DESCRICAO_TIPO_IMPOSTO");
    DBText3->SetReadOnly(true);
    DBText3->setFocusPolicy(Qt::NoFocus);
    VuvoduDBRadioGroup2 = new dataaware::TDBRadioGroup(this);
    VuvoduDBRadioGroup2->setObjectName(QStringLiteral("VuvoduDBRadioGroup2"));
    VuvoduDBRadioGroup2->setTitle(QStringLiteral("Tipo"));
    VuvoduDBRadioGroup2->SetItems({QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"),
                                   QStringLiteral("Substituição Tributária")});
    // Values pair with the captions by position, and the it... constants are those positions. The
    // last item breaks the sequence: index 3 stores "5", not "4". A change in the order of the
    // captions must be made here and in the enum as well.
    VuvoduDBRadioGroup2->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")});
    VuvoduDBRadioGroup2->SetColumns(4);
    VuvoduDBRadioGroup2->SetDataSource(fonte);
    VuvoduDBRadioGroup2->SetDataField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    Label4 = new QLabel(QStringLiteral("Base Cálculo"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    DBEdit4 = numero("DBEdit4", "BASE_CALCULO", 2);
    // Qt's default tab order follows creation order, so the user goes from base to rate to amount,
    // and the amount is worked out when the rate is left.
    DBEdit5 = numero("DBEdit5", "ALIQUOTA", 4);
    DBEdit2 = numero("DBEdit2", "IMPOSTO_DEBITADO", 2);
    DBEdit6 = numero("DBEdit6", "ALIQUOTA_ICMS_CORRESP", 4);
    DBEdit7 = edit("DBEdit7", "OBSERVACOES");

    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 8);
    g->setHorizontalSpacing(10);
    // The third widget gets the stretch, so the name takes the spare width while the code edit and
    // the search button stay narrow. The layout has no parent here; addLayout adopts it.
    auto par = [&](QWidget* a, QWidget* b, QWidget* c) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(a);
        h->addWidget(b);
        h->addWidget(c, 1);
        return h;
    };
    g->addWidget(new QLabel(QStringLiteral("Natureza Operação"), this), 0, 0);
    g->addLayout(par(DBEdit1, b_nop, DBText1), 0, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Imposto"), this), 1, 0);
    g->addLayout(par(DBEdit3, b_imposto, DBText3), 1, 1, 1, 5);
    g->addWidget(VuvoduDBRadioGroup2, 2, 0, 1, 6);
    g->addWidget(Label4, 3, 0);
    g->addWidget(DBEdit4, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Alíquota"), this), 3, 2);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(DBEdit5);
        h->addWidget(new QLabel(QStringLiteral("%"), this));
        g->addLayout(h, 3, 3);
    }
    g->addWidget(new QLabel(QStringLiteral("Valor"), this), 3, 4);
    g->addWidget(DBEdit2, 3, 5);
    g->addWidget(new QLabel(QStringLiteral("Alíquota Correspondente"), this), 4, 0);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(DBEdit6);
        h->addWidget(new QLabel(QStringLiteral("%"), this));
        h->addStretch(1);
        g->addLayout(h, 4, 1, 1, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("Observações"), this), 5, 0);
    g->addWidget(DBEdit7, 5, 1, 1, 5);
    // Row 6 is empty and absorbs the spare height, which keeps the fields together at the top when
    // the window grows.
    g->setRowStretch(6, 1);
    formLayout()->addLayout(g, 1);

    DBEdit1->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            b_nop->Click();
    };
    // F3 does the same as the search button and is ignored while that button is disabled.
    DBEdit3->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && b_imposto->isEnabled())
            b_imposto->Click();
    };
    b_nop->OnClick = [this](QObject* s) { b_nopClick(s); };
    b_imposto->OnClick = [this](QObject* s) { b_impostoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    // The two treatment events do different work: a click changes labels, colours and enabled
    // edits at once, while leaving the group locks or frees the rate and recomputes the amount.
    VuvoduDBRadioGroup2->OnClick = [this](QObject* s) { VuvoduDBRadioGroup2Click(s); };
    VuvoduDBRadioGroup2->OnExit = [this](QObject* s) { VuvoduDBRadioGroup2Exit(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    FirstTabField = DBEdit1;
    resize(680, 300);
}

// The row under edit belongs to the header editor's query. It is fetched anew on each call and not
// owned here.
db::Query* TF_Nota_Avulsa_Detalhe_Tributacao::linha() const
{
    return detalhe_->Q_Tributacao;
}

void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(QObject* Sender)
{
    // The base class runs first, then both treatment handlers bring the controls in line with the
    // row just loaded. Their order shows in the rate's colour: for Substituição Tributária the
    // first paints it clMenu and HabilitaDesabilita then repaints it clInactiveBorder.
    TF_DetailGrid2::FormShow(Sender);
    VuvoduDBRadioGroup2Exit(this);
    HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_nopClick(QObject*)
{
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    detalhe_->ReabreUF();
    const QString ufNota = detalhe_->Q_UF->FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->AsString();
    const QString ufEmpresa = detalhe_->lista()->Q_Nota_Saida->FieldByName(QStringLiteral("UF_EMPRESA"))->AsString();
    // The kind of nature follows from the two states: equal states give DE, a note state of EX
    // gives EI, and everything else stays FE. With a company in SP, a client in SP lists DE, one
    // in RJ lists FE and one in EX lists EI.
    QString tipo = QStringLiteral("FE"), titulo = QStringLiteral("Descrição");
    if (ufNota == ufEmpresa) {
        tipo = QStringLiteral("DE");
        titulo = QStringLiteral("Nome");
    } else if (ufNota == QLatin1String("EX")) {
        tipo = QStringLiteral("EI");
    }
    const QString sql = QStringLiteral("SELECT UPPER(NOME) \"%1\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                       "  FROM TALVO_MAT.NATUREZA_OPERACAO\n"
                                       " WHERE OPERACAO = 'S'\n"
                                       "   AND TIPO_NATUREZA = '%2'\n"
                                       " ORDER BY NOME")
                            .arg(titulo, tipo);
    const QVariant escolha = Pesquisa2(sql, 2, 1, 1, framework::pgWordSearch);
    // A null choice means nothing was picked, and the row keeps its code.
    if (escolha.isNull())
        return;
    linha()->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(escolha);
    // Setting the field from code is not a focus change, so the exit handler is called by hand to
    // check the nature and fill in its name.
    DBEdit1Exit(DBEdit1);
}

// Checks the typed nature against the states of company and client and copies its name into the
// row. A blank code is let through, so the user can leave the edit and come back to it later.
void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1Exit(QObject*)
{
    db::Query* q = linha();
    if ((q->State() != db::dsInsert && q->State() != db::dsEdit) || DBEdit1->text().trimmed().isEmpty())
        return;
    detalhe_->ReabreUF();
    const QString ufNota = detalhe_->Q_UF->FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->AsString();
    const QString ufEmpresa = detalhe_->lista()->Q_Empresa->FieldByName(QStringLiteral("UF"))->AsString();
    auto natureza = AbreConsulta({QStringLiteral("SELECT TIPO_NATUREZA, UPPER(NOME) NOME"),
                                  QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                                  QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO"),
                                  QStringLiteral("   AND OPERACAO = 'S'")},
                                 {{QStringLiteral("CODIGO"), q->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->Value()}});
    // Shows the message, returns the focus to the code and aborts. The tests below have no return
    // after a refusal; they count on Abort to leave the handler, since the next one reads a row
    // that may not exist.
    auto recusa = [this](const char* texto) {
        ui::MessageDlg(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
        DBEdit1->setFocus();
        ui::Abort();
    };
    if (natureza->IsEmpty())
        recusa("Natureza de Operação inexistente !");
    const QString tipo = natureza->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
    if (ufEmpresa == ufNota && tipo != QLatin1String("DE"))
        recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    if (ufNota == QLatin1String("EX") && tipo != QLatin1String("EI"))
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    // EX differs from the company's state too, so it is excluded here; without that, an export
    // note with a correct EI nature would be refused for not being FE.
    if (ufEmpresa != ufNota && tipo != QLatin1String("FE") && ufNota != QLatin1String("EX"))
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    q->FieldByName(QStringLiteral("NOME_NATUREZA_OPERACAO"))->SetAsString(natureza->FieldByName(QStringLiteral("NOME"))->AsString());
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_impostoClick(QObject*)
{
    if (DBEdit3->isEnabled())
        DBEdit3->setFocus();
    // The joins run from company to country to tax type, so the list offers the outgoing types of
    // the company's own country. Codes 1, 2, 3, 4 and 11 are left out because
    // Q_TributacaoBeforePost refuses them on a line typed by hand.
    const QVariant escolha = Pesquisa1(
        {QStringLiteral("SELECT t.codigo_tipo_imposto \"Código\", t.descricao \"Nome\""),
         QStringLiteral("  FROM talvo_fis.tipo_imposto t, talvo_fis.pais_tipo_imposto pt, talvo_fis.pais pa, talvo_fis.empresa e"),
         QStringLiteral(" WHERE pt.codigo_tipo_imposto = t.codigo_tipo_imposto"),
         QStringLiteral("   AND pa.id_pais = pt.id_pais"),
         QStringLiteral("   AND e.id_pais = pa.id_pais"),
         QStringLiteral("   AND t.saida = 1"),
         QStringLiteral("   AND t.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 11)"),
         QStringLiteral("   AND e.codigo_empresa = :codigo_empresa"),
         QStringLiteral(" ORDER BY t.codigo_tipo_imposto")},
        {{QStringLiteral("codigo_empresa"),
          detalhe_->lista()->Q_Nota_Saida->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}},
        1, false);
    if (escolha.isNull())
        return;
    linha()->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->SetValue(escolha);
    DBEdit3Exit(DBEdit3);
}

// Moves a line off Substituição Tributária when its tax type does not allow it; other treatments
// are left alone. For example, a type changed from 1 to 7 takes the group from index 3 to 0 and
// the field from 5 to 1. Outside insert and edit only the control changes.
void TF_Nota_Avulsa_Detalhe_Tributacao::marcaTributado()
{
    if (VuvoduDBRadioGroup2->ItemIndex() == itSubstituicao) {
        VuvoduDBRadioGroup2->SetItemIndex(itTributado);
        db::Query* q = linha();
        if (q->State() == db::dsInsert || q->State() == db::dsEdit)
            q->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(1);
    }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3Exit(QObject*)
{
    db::Query* q = linha();
    if (q->State() == db::dsInsert || q->State() == db::dsEdit)
        q->FieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Tipo_Imposto"), QStringLiteral("Descricao"),
                                               QStringLiteral("Codigo_Tipo_Imposto"),
                                               QStringLiteral(" codigo_tipo_imposto NOT IN (1,2,3,4,11)"),
                                               q->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->Value()));
    const bool tipo1 = q->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->AsInteger() == 1;
    // The selection is moved before the item is disabled, so the group is not left standing on an
    // item the user cannot choose.
    if (!tipo1)
        marcaTributado();
    VuvoduDBRadioGroup2->SetItemEnabled(itSubstituicao, tipo1);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::VuvoduDBRadioGroup2Click(QObject*)
{
    HabilitaDesabilita();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::VuvoduDBRadioGroup2Exit(QObject*)
{
    db::Query* q = linha();
    const bool editando = q->State() == db::dsInsert || q->State() == db::dsEdit;
    // Anything but Tributado carries no rate, including a group with no item selected. The rate
    // goes to zero first and the amount is then recomputed from it; the other way round, the
    // amount would still reflect the old rate.
    if (VuvoduDBRadioGroup2->ItemIndex() != itTributado) {
        DBEdit5->SetReadOnly(true);
        CorFundo(DBEdit5, frame::clMenu);
        if (editando)
            q->FieldByName(QStringLiteral("ALIQUOTA"))->SetAsFloat(0);
        DBEdit5Exit(DBEdit5);
    } else {
        DBEdit5->SetReadOnly(false);
        CorFundo(DBEdit5, frame::clWhite);
    }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit5Exit(QObject*)
{
    db::Query* q = linha();
    if (q->State() != db::dsInsert && q->State() != db::dsEdit)
        return;
    const double base = q->FieldByName(QStringLiteral("BASE_CALCULO"))->AsFloat();
    // With a zero base there is nothing to compute from, so an amount already in the row stays:
    // base 0 with amount 35 keeps 35.
    if (base != 0)
        q->FieldByName(QStringLiteral("IMPOSTO_DEBITADO"))
            ->SetAsFloat(ImpostoDebitado(base, q->FieldByName(QStringLiteral("ALIQUOTA"))->AsFloat()));
}

// Brings labels, enabled edits, colours and the row's amounts in line with the chosen treatment
// and tax type. It runs on show and on each click in the group, so it must give the same result
// when repeated.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita()
{
    db::Query* q = linha();
    const bool editando = q->State() == db::dsInsert || q->State() == db::dsEdit;
    const int item = VuvoduDBRadioGroup2->ItemIndex();
    auto estado = [](QWidget* w, bool on, const QColor& cor) {
        w->setEnabled(on);
        CorFundo(w, cor);
    };
    // Zeroes rate and amount in the row itself, so that disabled edits do not hide old values that
    // would still be saved.
    auto zera = [&] {
        if (editando) {
            q->FieldByName(QStringLiteral("ALIQUOTA"))->SetAsFloat(0);
            q->FieldByName(QStringLiteral("IMPOSTO_DEBITADO"))->SetAsFloat(0);
        }
    };
    switch (item) {
    case itTributado:
        Label4->setText(QStringLiteral("Base Cálculo"));
        estado(DBEdit5, true, frame::clWhite);
        estado(DBEdit2, true, frame::clWhite);
        break;
    case itIsentas:
    case itOutras:
        // The same BASE_CALCULO field holds the exempt or other value here, so just the label
        // changes.
        Label4->setText(item == itIsentas ? QStringLiteral("Valor Isentas") : QStringLiteral("Valor Outras"));
        zera();
        estado(DBEdit5, false, frame::clMenu);
        estado(DBEdit2, false, frame::clMenu);
        break;
    case itSubstituicao:
        Label4->setText(QStringLiteral("Base Cálculo"));
        // The rate is locked but the amount stays open, because under this treatment it is typed
        // by hand. Unlike Isentas and Outras, nothing is zeroed at this point.
        estado(DBEdit5, false, clInactiveBorder);
        estado(DBEdit2, true, frame::clWhite);
        break;
    default:
        break;
    }
    const db::Field* tipo = q->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    // The corresponding rate applies to type 1 under any treatment and to type 2 only as Isentas
    // or Outras. A type 2 line switched to Tributado therefore has its edit disabled and the field
    // cleared to null, not zero.
    const bool correspondente =
        tipo->AsInteger() == 1 || (tipo->AsInteger() == 2 && (item == itIsentas || item == itOutras));
    estado(DBEdit6, correspondente, correspondente ? frame::clWhite : frame::clMenu);
    if (!correspondente && editando)
        q->FieldByName(QStringLiteral("ALIQUOTA_ICMS_CORRESP"))->Clear();
    // Substituição Tributária goes with type 1. A line whose type is still blank keeps the item
    // available until a type is chosen.
    if (!tipo->IsNull() && tipo->AsInteger() != 1) {
        VuvoduDBRadioGroup2->SetItemEnabled(itSubstituicao, false);
        marcaTributado();
    } else {
        VuvoduDBRadioGroup2->SetItemEnabled(itSubstituicao, true);
    }
}

} // namespace talvo::standalone_invoice
