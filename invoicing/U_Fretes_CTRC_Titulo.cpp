/*
 * Collects the data for the titles that go with a freight bill, a payable side and a receivable
 * side, each with an account, a cost object, a due date and a remark. On first show it fills the
 * fields from the company's parameters, lets the bill's cargo nature override and lock some of
 * them, runs the leave steps to get descriptions, and then decides which panels appear. Edits and
 * searches end in the same leave steps, which look codes up and clear unknown ones. Confirming
 * copies the fields into the list object passed at construction, while cancelling leaves that
 * object's title data alone. That object also supplies the bill's row, the company and the
 * starting due dates, so its query must stand on the bill before the dialog is shown.
 */
#include "invoicing/U_Fretes_CTRC_Titulo.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/Pesquisa.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPalette>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

namespace {

// The query is a child of `dono`, which deletes it. It comes back closed and unbound: whoever uses
// it sets the parameters and opens it.
db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Runs `passo` when the edit loses the focus.
class SaidaCampo : public QObject {
public:
    // The watched widget is passed as the QObject parent, so the filter lives as long as the
    // widget and nobody has to keep or delete the pointer returned by new.
    SaidaCampo(QWidget* campo, std::function<void()> passo) : QObject(campo), passo_(std::move(passo))
    {
        campo->installEventFilter(this);
    }
    // Qt also sends FocusOut when the window loses activation or a popup takes the focus, so a
    // step can run several times on the same text and must tolerate that.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            ui::guarded(passo_);
        // Returning false passes the event on, so the edit still does its own focus handling.
        return false;
    }

private:
    std::function<void()> passo_;
};

// Locks or frees a field together with its search button, since a button left enabled could still
// change a locked field. Freeing also drops a read-only state set elsewhere, which is why FormShow
// calls this before the account rule runs.
void trava(QLineEdit* campo, dataaware::TSpeedButton* botao, bool travado)
{
    campo->setEnabled(!travado);
    campo->setReadOnly(travado);
    botao->SetEnabled(!travado);
}

} // namespace

// Builds the widgets and hooks only; no query is opened here. Data is read in FormShow.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC* lista) : framework::TFilter(lista), lista_(lista)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC_Titulo"));
    SetCaption(QStringLiteral("Informações para o Título"));

    Q_Parametro_Receber = novaQuery(this, "Q_Parametro_Receber", {
        QStringLiteral("SELECT /*PRG# 6758*/ objeto_custo_receber_frete, especie_cobranca_frete, empenho_receber_de_frete,"),
        QStringLiteral("       empenho_receber_fe_frete, empenho_frete"),
        QStringLiteral("  FROM talvo_ven.parametros WHERE codigo_empresa = :codigo_empresa"),
    });
    // The outer joins on estado keep the bill's row when a party's state has no match there. The
    // region then comes back null instead of the whole result being empty.
    Q_FreteCTRC = novaQuery(this, "Q_FreteCTRC", {
        QStringLiteral("SELECT er.codigo_regiao_uf regiao_uf_remetente, ed.codigo_regiao_uf regiao_uf_destinatario"),
        QStringLiteral("  FROM talvo_pec.frete_ctrc f, talvo_ven.entidade r, talvo_ven.entidade d,"),
        QStringLiteral("       talvo_mat.estado er, talvo_mat.estado ed"),
        QStringLiteral(" WHERE f.id_frete_ctrc = :p_id_frete_ctrc"),
        QStringLiteral("   AND r.id_entidade = f.id_entidade_remetente AND d.id_entidade = f.id_entidade_destinatario"),
        QStringLiteral("   AND er.uf(+) = r.uf AND ed.uf(+) = d.uf"),
    });
    Q_NaturezaCarga = novaQuery(this, "Q_NaturezaCarga", {
        QStringLiteral("SELECT Inclui_Titulo_Pagar, codigo_empenho_pagar, codigo_empenho_receber, objeto_custo_pagar,"),
        QStringLiteral("       objeto_custo_receber"),
        QStringLiteral("  FROM talvo_pec.natureza_carga WHERE id_natureza_carga = :Id_Natureza_Carga"),
    });
    // Describes one account and the cost objects linked to it. The code is filled when exactly one
    // object is linked: with 3 links, possui_objeto_custo is 3 and codigo_objeto_custo is null.
    // The description is taken from an arbitrary linked object, so it is meaningful only beside a
    // count of 1. The account may belong to the given company or to a company that has it as
    // filial.
    Q_ContaContabil = novaQuery(this, "Q_ContaContabil", {
        QStringLiteral("SELECT /*PRG# 6758*/ cc.conta codigo_empenho, cc.possui_centro_custo,"),
        QStringLiteral("       (SELECT COUNT(*) FROM talvo_fis.conta_contabil_objeto_custo x"),
        QStringLiteral("         WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) possui_objeto_custo,"),
        QStringLiteral("       (SELECT DECODE(COUNT(*), 1, MAX(x.codigo_objeto_custo), NULL)"),
        QStringLiteral("          FROM talvo_fis.conta_contabil_objeto_custo x"),
        QStringLiteral("         WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) codigo_objeto_custo,"),
        QStringLiteral("       cc.codigo_conta_contabil, cc.conta,"),
        QStringLiteral("       (SELECT o.descricao FROM talvo_ger.objeto_custo o, talvo_fis.conta_contabil_objeto_custo x"),
        QStringLiteral("         WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil"),
        QStringLiteral("           AND o.codigo_objeto_custo = x.codigo_objeto_custo AND ROWNUM = 1) descricao"),
        QStringLiteral("  FROM talvo_fis.conta_contabil cc"),
        QStringLiteral(" WHERE cc.conta = :codigo_empenho"),
        QStringLiteral("   AND (cc.codigo_empresa = :codigo_empresa OR cc.codigo_empresa IN"),
        QStringLiteral("        (SELECT f.codigo_empresa FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))"),
    });

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    // Builds one row of a side's grid and stores the new widgets through references to the member
    // pointers, so a row must be built before anything hooks or reads its members. The widgets
    // start without a parent and get one when the grid, already installed on its panel, takes
    // them. The caption label is returned for a caller that needs to change its text later.
    const auto linha = [this](QGridLayout* g, int r, const QString& legenda, QLineEdit*& campo, const char* nomeCampo,
                              dataaware::TSpeedButton*& botao, const char* nomeBotao, QLabel*& rotulo,
                              const char* nomeRotulo) {
        campo = new QLineEdit;
        campo->setObjectName(QString::fromLatin1(nomeCampo));
        campo->setMaximumWidth(110);
        botao = new dataaware::TSpeedButton(QString::fromLatin1(nomeBotao), QStringLiteral("..."), QString(), nullptr);
        rotulo = new QLabel;
        rotulo->setObjectName(QString::fromLatin1(nomeRotulo));
        auto* l = new QLabel(legenda);
        g->addWidget(l, r, 0);
        g->addWidget(campo, r, 1);
        g->addWidget(botao, r, 2);
        g->addWidget(rotulo, r, 3);
        return l;
    };
    Panel1 = new QGroupBox(QStringLiteral("Título a Pagar"), corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g1 = new QGridLayout(Panel1);
    linha(g1, 0, QStringLiteral("Conta Contábil"), Edit5, "Edit5", SpeedButton4, "SpeedButton4", Label13, "Label13");
    linha(g1, 1, QStringLiteral("Objeto de Custo"), Edit1, "Edit1", SpeedButton17, "SpeedButton17", Label2, "Label2");
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(60);
    g1->addWidget(new QLabel(QStringLiteral("Observação")), 2, 0);
    g1->addWidget(Memo1, 2, 1, 1, 3);
    Vencimento_Pagar = new QDateEdit;
    Vencimento_Pagar->setObjectName(QStringLiteral("Vencimento_Pagar"));
    LabelVencimentoPagar = new QLabel(QStringLiteral("Vencimento"));
    g1->addWidget(LabelVencimentoPagar, 3, 0);
    g1->addWidget(Vencimento_Pagar, 3, 1);
    Panel2 = new QGroupBox(QStringLiteral("Título a Receber"), corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* g2 = new QGridLayout(Panel2);
    // This caption is kept because FormShow words it according to the chart-of-accounts setting.
    LabelContaReceber =
        linha(g2, 0, QStringLiteral("Conta Contábil"), Edit4, "Edit4", SpeedButton3, "SpeedButton3", Label10, "Label10");
    linha(g2, 1, QStringLiteral("Objeto de Custo"), Edit2, "Edit2", SpeedButton1, "SpeedButton1", Label4, "Label4");
    linha(g2, 2, QStringLiteral("Espécie Cobrança"), Edit3, "Edit3", SpeedButton2, "SpeedButton2", Label6, "Label6");
    Vencimento_Receber = new QDateEdit;
    Vencimento_Receber->setObjectName(QStringLiteral("Vencimento_Receber"));
    g2->addWidget(new QLabel(QStringLiteral("Vencimento")), 3, 0);
    g2->addWidget(Vencimento_Receber, 3, 1);
    Memo2 = new QPlainTextEdit;
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setMaximumHeight(60);
    g2->addWidget(new QLabel(QStringLiteral("Observação")), 4, 0);
    g2->addWidget(Memo2, 4, 1, 1, 3);
    // Both dates get the same check on leaving. The hook ignores the returned bool; the message
    // and the returned focus are the whole effect.
    for (QDateEdit* d : {Vencimento_Pagar, Vencimento_Receber}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        new SaidaCampo(d, [this, d] { ConfereVencimento(d); });
    }
    coluna->addWidget(Panel1);
    coluna->addWidget(Panel2);
    formLayout()->addWidget(corpo, 1);

    // Edit5 and Edit1 are the payable account and cost object, Edit4 and Edit2 the receivable
    // ones. The code passes u'P' or u'R' to pick the pair, so a swapped letter here would validate
    // or fill the other side.
    new SaidaCampo(Edit1, [this] { SaiObjetoCusto(Edit1, Label2); });
    new SaidaCampo(Edit2, [this] { SaiObjetoCusto(Edit2, Label4); });
    new SaidaCampo(Edit3, [this] { SaiEspecie(); });
    new SaidaCampo(Edit4, [this] { SaiConta(u'R'); });
    new SaidaCampo(Edit5, [this] { SaiConta(u'P'); });
    SpeedButton17->OnClick = [this](QObject*) { PesquisaObjetoCusto(u'P'); };
    SpeedButton1->OnClick = [this](QObject*) { PesquisaObjetoCusto(u'R'); };
    SpeedButton2->OnClick = [this](QObject*) { PesquisaEspecie(); };
    SpeedButton3->OnClick = [this](QObject*) { PesquisaConta(u'R'); };
    SpeedButton4->OnClick = [this](QObject*) { PesquisaConta(u'P'); };
    resize(520, 399);
}

// Qt sends a show event each time the dialog reappears, but the fields are loaded once, so a later
// show doesn't overwrite what was typed. The flag is set before loading, so a show event arriving
// during FormShow can't start it again.
void TF_Fretes_CTRC_Titulo::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        ui::guarded([this] { FormShow(this); });
    }
}

// The order matters: company defaults first, then the cargo nature over them, then the leave steps
// on the resulting codes, and the panel layout last.
void TF_Fretes_CTRC_Titulo::FormShow(QObject*)
{
    // Read before anything else because SaiConta, RegraCentroCusto and the searches branch on it.
    plano_contas_unificado = frame::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    LabelContaReceber->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    const QVariant empresa = lista_->EmpresaSelecionada();
    Q_Parametro_Receber->Close();
    Q_Parametro_Receber->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    Q_Parametro_Receber->Open();
    if (!Q_Parametro_Receber->IsEmpty()) {
        const auto p = [&](const char* n) { return Q_Parametro_Receber->FieldByName(QString::fromLatin1(n))->AsString(); };
        Edit2->setText(p("OBJETO_CUSTO_RECEBER_FRETE"));
        Edit3->setText(p("ESPECIE_COBRANCA_FRETE"));
        Vencimento_Receber->setDate(lista_->vencimento_receber.date());
        Edit5->setText(p("EMPENHO_FRETE"));
        Q_FreteCTRC->Close();
        Q_FreteCTRC->ParamByName(QStringLiteral("p_id_frete_ctrc"))
            ->SetValue(lista_->Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
        Q_FreteCTRC->Open();
        // The receivable account depends on the sender's region: DE takes
        // EMPENHO_RECEBER_DE_FRETE, and anything else, a null region included, takes
        // EMPENHO_RECEBER_FE_FRETE.
        if (!Q_FreteCTRC->IsEmpty())
            Edit4->setText(Q_FreteCTRC->FieldByName(QStringLiteral("REGIAO_UF_REMETENTE"))->AsString() == QLatin1String("DE")
                               ? p("EMPENHO_RECEBER_DE_FRETE")
                               : p("EMPENHO_RECEBER_FE_FRETE"));
    }
    Q_NaturezaCarga->Close();
    Q_NaturezaCarga->ParamByName(QStringLiteral("Id_Natureza_Carga"))
        ->SetValue(lista_->Q_Fretes->FieldByName(QStringLiteral("ID_NATUREZA_CARGA"))->Value());
    Q_NaturezaCarga->Open();
    // Pairs each cargo nature column with the field and button it controls, so all four follow the
    // same override rule.
    const struct {
        const char* coluna;
        QLineEdit* campo;
        dataaware::TSpeedButton* botao;
    } fixos[] = {{"CODIGO_EMPENHO_PAGAR", Edit5, SpeedButton4},
                 {"OBJETO_CUSTO_PAGAR", Edit1, SpeedButton17},
                 {"CODIGO_EMPENHO_RECEBER", Edit4, SpeedButton3},
                 {"OBJETO_CUSTO_RECEBER", Edit2, SpeedButton1}};
    // A filled column replaces the company default and locks the field; a null one, or a missing
    // nature, keeps the default and leaves the field open. For example, if CODIGO_EMPENHO_PAGAR
    // holds 4100 and OBJETO_CUSTO_PAGAR is null, Edit5 shows 4100 and is locked, while Edit1 stays
    // editable.
    for (const auto& f : fixos) {
        const QVariant v = Q_NaturezaCarga->IsEmpty() ? QVariant()
                                                      : Q_NaturezaCarga->FieldByName(QString::fromLatin1(f.coluna))->Value();
        if (!v.isNull())
            f.campo->setText(v.toString());
        trava(f.campo, f.botao, !v.isNull());
    }
    // Setting text from code moves no focus, so the leave steps are called by hand to fill the
    // description labels. The accounts come after the cost objects because, with the unified
    // chart, SaiConta may replace, clear or lock the cost object, and its decision has to be the
    // final one.
    SaiObjetoCusto(Edit1, Label2);
    SaiObjetoCusto(Edit2, Label4);
    SaiEspecie();
    SaiConta(u'R');
    SaiConta(u'P');
    const bool gerarTitulo = frame::ValorConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc")).toInt() == 1;
    lista_->Q_Verifica_Coligada->Close();
    lista_->Q_Verifica_Coligada->ParamByName(QStringLiteral("ID_FRETE_CTRC"))
        ->SetValue(lista_->Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
    lista_->Q_Verifica_Coligada->Open();
    // With gerar_titulo_frete_ctrc at 1 the receivable panel shows, and the payable one joins it
    // if the nature has INCLUI_TITULO_PAGAR = 1: height 399 with both, 242 with the receivable
    // alone. Without the setting, but with rows in Q_Verifica_Coligada, the payable panel serves
    // as "Nota de Entrada", with no due date and no receivable panel. If neither holds, this block
    // leaves the panels as they were built.
    if (gerarTitulo || !lista_->Q_Verifica_Coligada->IsEmpty()) {
        const bool incluiPagar = !Q_NaturezaCarga->IsEmpty()
            && Q_NaturezaCarga->FieldByName(QStringLiteral("INCLUI_TITULO_PAGAR"))->AsInteger() == 1;
        Panel1->setVisible(incluiPagar);
        resize(width(), incluiPagar ? 399 : 242);
        if (gerarTitulo) {
            Panel2->setVisible(true);
            Vencimento_Pagar->setVisible(true);
            LabelVencimentoPagar->setVisible(true);
            // The payable date is loaded from the list in this branch alone, the one where its
            // editor is shown.
            Vencimento_Pagar->setDate(lista_->vencimento_pagar.date());
            Panel1->setTitle(QStringLiteral("Título a Pagar"));
        } else {
            Panel2->setVisible(false);
            Vencimento_Pagar->setVisible(false);
            LabelVencimentoPagar->setVisible(false);
            Panel1->setTitle(QStringLiteral("Nota de Entrada"));
            resize(width(), 242);
        }
    }
    // Evaluated after the block above so that it wins: rows in Q_Terceiros leave just the
    // receivable panel, whatever was chosen before.
    lista_->Q_Terceiros->Close();
    lista_->Q_Terceiros->ParamByName(QStringLiteral("ID_FRETE_CTRC"))
        ->SetValue(lista_->Q_Fretes->FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
    lista_->Q_Terceiros->Open();
    if (!lista_->Q_Terceiros->IsEmpty()) {
        Panel1->setVisible(false);
        Panel2->setVisible(true);
        resize(width(), 239);
    }
}

// Turns a cost object code into its description. A code whose lookup gives null is erased with its
// label, so it doesn't stay in the field. An empty field skips the lookup.
void TF_Fretes_CTRC_Titulo::SaiObjetoCusto(QLineEdit* campo, QLabel* rotulo)
{
    if (campo->text().trimmed().isEmpty())
        return;
    const QVariant d = frame::BuscaCampoTabela(QStringLiteral("TALVO_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), campo->text().trimmed());
    if (d.isNull()) {
        campo->clear();
        rotulo->clear();
    } else {
        rotulo->setText(d.toString());
    }
}

// Follows the same pattern as SaiObjetoCusto, for the billing kind in Edit3: the description goes
// to Label6, and an unknown code is erased.
void TF_Fretes_CTRC_Titulo::SaiEspecie()
{
    if (Edit3->text().trimmed().isEmpty())
        return;
    const QVariant d = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), Edit3->text().trimmed());
    if (d.isNull()) {
        Edit3->clear();
        Label6->clear();
    } else {
        Label6->setText(d.toString());
    }
}

// Checks the account of one side in three steps: description lookup, cost object rule, then
// status. The status warnings inform the user but don't clear the field.
void TF_Fretes_CTRC_Titulo::SaiConta(QChar lado)
{
    QLineEdit* campo = lado == u'R' ? Edit4 : Edit5;
    QLabel* rotulo = lado == u'R' ? Label10 : Label13;
    if (campo->text().trimmed().isEmpty())
        return;
    // Kept apart from the field because the lookup below may clear it. The status query still runs
    // on the typed code, so an unknown account finds no row, counts as 0 in both flags and brings
    // up both warnings.
    const QString codigo = campo->text().trimmed();
    const QVariant d = frame::BuscaCampoTabela(QStringLiteral("TALVO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_EMPENHO"), QString(), codigo);
    if (d.isNull()) {
        campo->clear();
        rotulo->clear();
    } else {
        rotulo->setText(d.toString());
    }
    // The field is tested again because the lookup may just have emptied it; an unknown account
    // must not change the cost object.
    if (plano_contas_unificado == 1 && !campo->text().isEmpty())
        RegraCentroCusto(lado, codigo);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // With a unified chart the account must also exist in conta_contabil, for the company or for
    // one that has it as filial, and pass the possui_filhos = 0 test. An account that fails gives
    // no row and is reported just like an inactive one.
    if (plano_contas_unificado != 0) {
        q.SQL().setLines({QStringLiteral(" Select /*PRG# 6758*/ e.ativo, e.tipo_empenho_financeiro from talvo_ger.empenho e, talvo_fis.conta_contabil cc "),
                          QStringLiteral(" Where e.codigo_empenho = cc.conta and e.codigo_empenho = :codigo_empenho "),
                          QStringLiteral("  AND (cc.codigo_empresa = :codigo_empresa OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))"),
                          QStringLiteral("  AND talvo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0")});
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(lista_->EmpresaSelecionada());
    } else {
        q.SQL().setLines({QStringLiteral(" Select /*PRG# 6758*/ e.ativo, e.tipo_empenho_financeiro from talvo_ger.empenho e "),
                          QStringLiteral(" Where e.codigo_empenho = :codigo_empenho ")});
    }
    q.ParamByName(QStringLiteral("codigo_empenho"))->SetAsString(codigo);
    q.Open();
    const bool vazio = q.IsEmpty();
    const int ativo = vazio ? 0 : q.FieldByName(QStringLiteral("ATIVO"))->AsInteger();
    const int financeiro = vazio ? 0 : q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO"))->AsInteger();
    const bool unificado = plano_contas_unificado != 0;
    // The focus goes back only to a field that can take it: the cargo nature may have disabled it,
    // or its panel may be hidden.
    const auto aviso = [&](const QString& texto) {
        ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
        if (campo->isEnabled() && campo->isVisible())
            campo->setFocus(Qt::OtherFocusReason);
    };
    if (ativo == 0)
        aviso(unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"));
    if (financeiro == 0)
        aviso(unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                        : QStringLiteral("Empenho não ativado para Financeiro!!"));
}

// Decides whether the cost object of a side is free, fixed or unused for the given account. It
// relies on Q_NaturezaCarga, opened by FormShow before the first call. Past the early return, it
// leaves Q_ContaContabil open on the account, and PesquisaObjetoCusto reads the result from there.
void TF_Fretes_CTRC_Titulo::RegraCentroCusto(QChar lado, const QString& conta)
{
    const char* coluna = lado == u'P' ? "OBJETO_CUSTO_PAGAR" : "OBJETO_CUSTO_RECEBER";
    if (!Q_NaturezaCarga->IsEmpty() && !Q_NaturezaCarga->FieldByName(QString::fromLatin1(coluna))->IsNull())
        return; // the cargo nature fixes this side's cost object
    QLineEdit* campo = lado == u'P' ? Edit1 : Edit2;
    QLabel* rotulo = lado == u'P' ? Label2 : Label4;
    dataaware::TSpeedButton* botao = lado == u'P' ? SpeedButton17 : SpeedButton1;
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho"))->SetAsString(conta);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(lista_->EmpresaSelecionada());
    Q_ContaContabil->Open();
    // An account not found counts as 0 in both values, so it takes the branch that clears and
    // locks the cost object.
    const int centro = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsInteger();
    const int objetos = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger();
    // With a cost centre and a single linked object there is nothing to choose, so it is filled in
    // and locked. For example, centro 1 with 1 object fills and locks, centro 1 with 3 objects
    // leaves the choice open, and centro 0 clears the field whatever the count.
    if (centro == 1 && objetos == 1) {
        campo->setText(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsString());
        rotulo->setText(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        botao->SetEnabled(false);
        campo->setReadOnly(true);
    } else if (centro == 0) {
        // An account without a cost centre takes no cost object, so a code left from a previously
        // chosen account is removed before locking.
        campo->clear();
        rotulo->clear();
        botao->SetEnabled(false);
        campo->setReadOnly(true);
    } else {
        // Reopens the field after an earlier account locked it. The text already there is kept.
        botao->SetEnabled(true);
        campo->setReadOnly(false);
    }
}

// Offers active cost objects, narrowed to those linked to the side's account when the unified
// chart has more than one for it.
void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(QChar lado)
{
    QLineEdit* campo = lado == u'P' ? Edit1 : Edit2;
    QLineEdit* conta = lado == u'P' ? Edit5 : Edit4;
    QString sql = QStringLiteral("SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" FROM TALVO_ger.objeto_custo "
                                 "WHERE ativo = 1");
    if (plano_contas_unificado == 1 && !conta->text().trimmed().isEmpty()) {
        // Called again to bring Q_ContaContabil to the account now in the field, since the other
        // side may have used the query last. When the cargo nature fixes the cost object the rule
        // returns before opening it, but the search button is disabled then.
        RegraCentroCusto(lado, conta->text().trimmed());
        if (!Q_ContaContabil->IsEmpty() && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger() > 1)
            sql += QStringLiteral(" AND codigo_objeto_custo IN (SELECT x.codigo_objeto_custo FROM "
                                  "talvo_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = %1)")
                       .arg(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->AsInteger());
    }
    const QVariant v = PesquisaFrete(sql + QStringLiteral(" ORDER BY 2"), 1, 2, 2);
    if (v.isNull())
        return;
    campo->setText(v.toString());
    // Text set from code triggers no FocusOut, so the step that fills the label is run directly.
    SaiObjetoCusto(campo, lado == u'P' ? Label2 : Label4);
}

// The list isn't filtered, and a null result leaves the field and its label untouched.
void TF_Fretes_CTRC_Titulo::PesquisaEspecie()
{
    const QVariant v = PesquisaFrete(QStringLiteral("select /*PRG# 6758*/ id_especie_cobranca \"Código\", descricao "
                                                    "\"Descrição\" from TALVO_FIN.ESPECIE_COBRANCA"),
                                     1, 2, 2);
    if (v.isNull())
        return;
    Edit3->setText(v.toString());
    SaiEspecie();
}

// The base filter requires ativo and tipo_empenho_financeiro to be 1, the two flags SaiConta warns
// about. The same list of groups serves both sides; the side only decides which field receives the
// code.
void TF_Fretes_CTRC_Titulo::PesquisaConta(QChar lado)
{
    QString sql = QStringLiteral("SELECT e.descricao \"Descrição\", e.codigo_empenho \"Código\" FROM TALVO_GER.Empenho e, "
                                 "TALVO_GER.grupo_empenho g WHERE g.codigo_grupo_empenho = e.codigo_grupo_empenho AND "
                                 "e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo_grupo IN ('R', 'I')");
    // Under the unified chart, accounts failing the possui_filhos = 0 test are kept out of the
    // list, matching the test in SaiConta. The company is converted to an integer before it goes
    // into the SQL text.
    if (plano_contas_unificado == 1)
        sql += QStringLiteral(" AND e.codigo_empenho IN (SELECT cc.conta FROM talvo_fis.conta_contabil cc WHERE "
                              "cc.codigo_empresa = %1 AND talvo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)")
                   .arg(lista_->EmpresaSelecionada().toLongLong());
    // Description comes before code in this SELECT, the reverse of the other searches, and the
    // first two column arguments are swapped to match. Reordering the columns means changing these
    // too; ORDER BY 2 sorts by code here.
    const QVariant v = PesquisaFrete(sql + QStringLiteral(" ORDER BY 2"), 2, 1, 2);
    if (v.isNull())
        return;
    (lado == u'P' ? Edit5 : Edit4)->setText(v.toString());
    // Running the full leave step also applies the cost object rule to the newly chosen account.
    SaiConta(lado);
}

// Compares the start of the chosen day with DataServidor and refuses an earlier moment; an equal
// one passes. A refused date stays in the editor: the user gets a message and the focus back, and
// the caller gets false.
bool TF_Fretes_CTRC_Titulo::ConfereVencimento(QDateEdit* campo)
{
    if (campo->date().startOfDay() < frame::DataServidor()) {
        ui::MessageDlg(QStringLiteral("Data Inválida para o Vencimento"), ui::mtInformation, {ui::mbOK});
        campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TF_Fretes_CTRC_Titulo::B_OKClick(QObject* Sender)
{
    // Takes the focus off the edit in use before anything is read, so its leave step can run first
    // and a code it clears isn't copied to the list.
    SetActiveControl(nullptr);
    // Both sides are copied, a hidden panel's fields included, so the list can't tell from these
    // values which panels were shown. Dates are stored as the start of the day.
    lista_->objeto_custo = Edit1->text();
    lista_->observacao = Memo1->toPlainText();
    lista_->observacao_receber = Memo2->toPlainText();
    lista_->vencimento_pagar = Vencimento_Pagar->date().startOfDay();
    lista_->objeto_custo_receber = Edit2->text();
    lista_->especie_cobranca_receber = Edit3->text();
    lista_->vencimento_receber = Vencimento_Receber->date().startOfDay();
    lista_->empenho_receber = Edit4->text();
    lista_->empenho_pagar = Edit5->text();
    // The flag and the modal result are set before the base handler runs, so both are in place for
    // whatever it does on closing.
    Confirmado = true;
    setModalResult(ui::mrOk);
    TFilter::B_OKClick(Sender);
}

// Nothing is copied, so the list keeps its earlier title values; Confirmado is what tells this
// outcome from a confirmation.
void TF_Fretes_CTRC_Titulo::B_CancelaClick(QObject* Sender)
{
    Confirmado = false;
    TFilter::B_CancelaClick(Sender);
}

} // namespace talvo::invoicing
