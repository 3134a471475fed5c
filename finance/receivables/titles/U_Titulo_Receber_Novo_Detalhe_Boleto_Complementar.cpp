/*
 * Creates a complementary title from the title open in the detail window, and can undo it, print
 * its slip or show its data. The source row is read live from the detail window's main query,
 * while the generated title is found again through the conversion records of that source. FormShow
 * fills the fields and proposes a free number; the save button then runs a database procedure and
 * turns into an undo button, with its caption as the state. Printing either reissues a stored slip
 * or opens the slip dialog for the new title. A second, display-only window shows the generated
 * title through a shared data source.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/titles/RegrasBoletoTitulo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_PermissaoBoleto.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/dataaware/DBControls.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace talvo::finance {

using paginas_titulo::clBtnFace;
using paginas_titulo::clWindow;
using paginas_titulo::consulta;
using paginas_titulo::le;
using paginas_titulo::pinta;

namespace {

double numero(const QLineEdit* e)
{
    // Empty or non-numeric text gives 0, and the callers treat 0 as not filled in. The conversion
    // follows the C locale, so a decimal comma also gives 0.
    return e->text().trimmed().toDouble();
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TF_Titulo_Receber_Novo_Detalhe* detalhe)
    : framework::TF_Consult_Form5(detalhe), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    B_Gravar = new dataaware::TSpeedButton(QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                                           QStringLiteral("Gera o título"), ToolBar1);
    // The button takes its place relative to B_Localiza, which is hidden only afterwards.
    ToolBar1->insertBefore(B_Gravar, B_Localiza);
    B_Localiza->SetVisible(false);
    b_grafico->SetVisible(false);

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->setContentsMargins(8, 8, 8, 8);
    int linha = 0;
    // Builds one grid row and hands the created widgets back through the pointer addresses.
    // Passing a null address for button or description leaves that part out, as the title number
    // row does.
    auto campo = [&](const char* rotulo, const char* nome, QLineEdit** edit, dataaware::TSpeedButton** botao,
                     const char* nomeBotao, QLabel** descricao, const char* nomeDescricao) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo), linha, 0);
        *edit = new QLineEdit(corpo);
        (*edit)->setObjectName(QString::fromLatin1(nome));
        (*edit)->setMaximumWidth(120);
        g->addWidget(*edit, linha, 1);
        if (botao) {
            *botao = new dataaware::TSpeedButton(QString::fromLatin1(nomeBotao), QStringLiteral("..."), QString(), corpo);
            (*botao)->setMaximumWidth(24);
            g->addWidget(*botao, linha, 2);
            auto* atalho = new QAction(*edit);
            atalho->setShortcut(QKeySequence(Qt::Key_F3));
            // With the widget scope F3 acts only in the field that has the focus. The four
            // searchable fields can therefore share the key without becoming ambiguous.
            atalho->setShortcutContext(Qt::WidgetShortcut);
            (*edit)->addAction(atalho);
            // Copies the button pointer itself for the lambda, because the parameter botao ends
            // with this call while the shortcut lives on.
            dataaware::TSpeedButton* alvo = *botao;
            connect(atalho, &QAction::triggered, this, [alvo] {
                // A locked bank field must not be changed through F3, so the shortcut respects the
                // button's enabled state.
                if (alvo->isEnabled())
                    alvo->click();
            });
        }
        if (descricao) {
            *descricao = new QLabel(corpo);
            (*descricao)->setObjectName(QString::fromLatin1(nomeDescricao));
            g->addWidget(*descricao, linha, 3);
        }
        ++linha;
    };
    g->addWidget(new QLabel(QStringLiteral("Cliente"), corpo), linha, 0);
    txtCliente = new QLabel(corpo);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    g->addWidget(txtCliente, linha++, 1, 1, 3);
    campo("Título", "edtTitulo", &edtTitulo, nullptr, nullptr, nullptr, nullptr);
    edtTitulo->setMaximumWidth(200);
    campo("Conta Contábil", "edtContaContabil", &edtContaContabil, &btnContaContabil, "btnContaContabil",
          &txtDescricaoContaContabil, "txtDescricaoContaContabil");
    campo("Espécie Cobrança", "edtEspecieCobranca", &edtEspecieCobranca, &btnEspecieCobranca, "btnEspecieCobranca",
          &txtDescricaoEspecieCobranca, "txtDescricaoEspecieCobranca");
    campo("Banco", "edtBanco", &edtBanco, &btnBanco, "btnBanco", &txtDescricaoBanco, "txtDescricaoBanco");
    campo("Conta Corrente", "edtContaCorrente", &edtContaCorrente, &btnContaCorrente, "btnContaCorrente",
          &txtDescricaoContaCorrente, "txtDescricaoContaCorrente");
    g->addWidget(new QLabel(QStringLiteral("Vencimento"), corpo), linha, 0);
    edtDataVencimento = new QDateEdit(corpo);
    edtDataVencimento->setObjectName(QStringLiteral("edtDataVencimento"));
    edtDataVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataVencimento->setCalendarPopup(true);
    g->addWidget(edtDataVencimento, linha++, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), corpo), linha, 0);
    txtValor = new QLabel(corpo);
    txtValor->setObjectName(QStringLiteral("txtValor"));
    g->addWidget(txtValor, linha, 1);
    cxRadioGroupValor = new QGroupBox(QStringLiteral("Valor"), corpo);
    cxRadioGroupValor->setObjectName(QStringLiteral("cxRadioGroupValor"));
    auto* rl = new QHBoxLayout(cxRadioGroupValor);
    grupoValor = new QButtonGroup(this);
    auto* aberto = new QRadioButton(QStringLiteral("Aberto"), cxRadioGroupValor);
    auto* atualizado = new QRadioButton(QStringLiteral("Atualizado"), cxRadioGroupValor);
    // Id 0 is the open value and id 1 the updated one; valorAtualizado reads these ids. The
    // updated value is the default.
    grupoValor->addButton(aberto, 0);
    grupoValor->addButton(atualizado, 1);
    rl->addWidget(aberto);
    rl->addWidget(atualizado);
    atualizado->setChecked(true);
    g->addWidget(cxRadioGroupValor, linha++, 2, 1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha, 1);
    formLayout()->addWidget(corpo, 1);

    // The outer join keeps the title when its company has no parameter row; the separator is then
    // null.
    Q_NumeroTitulo = consulta(this, "Q_NumeroTitulo",
                              {QStringLiteral("SELECT /*PRG #6085*/ T.NUMERO_TITULO, P.SEPARADOR_SUFIXO_PARCELA, T.CODIGO_EMPRESA"),
                               QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.PARAMETROS P"),
                               QStringLiteral(" WHERE P.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA"),
                               QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial")});
    Q_LocalizaTitulo = consulta(this, "Q_LocalizaTitulo",
                                {QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER"),
                                 QStringLiteral(" WHERE NUMERO_TITULO LIKE :NUMERO_TITULO"),
                                 QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                 QStringLiteral("   AND CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                                 QStringLiteral("   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO")});
    // Any row here means that a slip was already stored for the title. That blocks the undo and
    // makes printing reissue the slip instead of opening the dialog.
    Q_VerificaBoleto = consulta(this, "Q_VerificaBoleto",
                                {QStringLiteral("SELECT ID_TITULO_RECEBER_BOLETO FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
                                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")});
    // Finds the generated title through the conversion items with origin 'B' whose source is the
    // given title. The lookups are outer joins, so a missing bank, agent or account leaves a blank
    // and does not drop the title. With several generated titles the order puts the lowest key
    // first, and tituloGerado returns that one right after opening.
    Q_TituloReceberGerado = consulta(
        this, "Q_TituloReceberGerado",
        {QStringLiteral("SELECT T.*, CC.NUMERO_CONTA, EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
         QStringLiteral("       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
         QStringLiteral("       CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, EMI.RAZAO_SOCIAL EMITENTE,"),
         QStringLiteral("       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, E.DESCRICAO DESCRICAO_EMPENHO,"),
         QStringLiteral("       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"),
         QStringLiteral("       B.NOME NOME_BANCO, CC.NOME NOME_CONTA_CORRENTE, BC.NOME NOME_BANCO_CORRESPONDENTE,"),
         QStringLiteral("       CCC.NOME NOME_CONTA_CORRES,"),
         QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, SYSDATE) VALOR_ATUALIZADO,"),
         QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE, SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO"),
         QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIS.EMPRESA EL,"),
         QStringLiteral("       TALVO_FIS.EMPRESA EM, TALVO_FIN.ESPECIE_TITULO ET, TALVO_FIN.CLIENTE CL, TALVO_FIN.CLIENTE EMI,"),
         QStringLiteral("       TALVO_FIN.REPRESENTANTE R, TALVO_GER.EMPENHO E, TALVO_GER.OBJETO_CUSTO OC,"),
         QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.BANCO B, TALVO_FIN.BANCO BC,"),
         QStringLiteral("       TALVO_FIN.CONTA_CORRENTE CCC, TALVO_FIN.INDICE I"),
         QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT ICR.SEQUENCIAL_TITULO_DESTINO"),
         QStringLiteral("                                         FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER ICR"),
         QStringLiteral("                                        WHERE ICR.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber"),
         QStringLiteral("                                          AND ICR.ORIGEM = 'B')"),
         QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE"),
         QStringLiteral("   AND EL.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL"),
         QStringLiteral("   AND EM.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA"),
         QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral("   AND CL.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE"),
         QStringLiteral("   AND EMI.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE_EMITENTE"),
         QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE"),
         QStringLiteral("   AND E.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO"),
         QStringLiteral("   AND OC.CODIGO_OBJETO_CUSTO(+) = T.CODIGO_OBJETO_CUSTO"),
         QStringLiteral("   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"),
         QStringLiteral("   AND B.CODIGO_BANCO(+) = T.CODIGO_BANCO"),
         QStringLiteral("   AND BC.CODIGO_BANCO(+) = T.BANCO_CORRESPONDENTE"),
         QStringLiteral("   AND CCC.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQ_CONTA_CORRESPONDENTE"),
         QStringLiteral("   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE"),
         QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER")});
    // Runs at each opening, so the formats survive the many times this query is closed and
    // reopened. The daily interest gets four decimals: 0.0333 would otherwise show as 0.03.
    Q_TituloReceberGerado->AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
            if (db::Field* f = d.FindField(QString::fromLatin1(c)))
                f->SetDisplayFormat(QStringLiteral(",0.00"));
        // FindField yields null for a column that is not there, and the format is then skipped.
        if (db::Field* f = d.FindField(QStringLiteral("MORA_DIARIA")))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
    };
    DS_TituloReceberGerado = new dataaware::DataSource(this);
    DS_TituloReceberGerado->SetDataSet(Q_TituloReceberGerado);
    // The new title registers as the title's own slip window registers it: with its
    // account's homologation flag and its company's tax number.
    {
        // A slip window is built here just to copy its statements and is destroyed at the end of
        // the block without being shown. Its constructor also clears vMostrouTelaImpressaoBoleto
        // on the open detail window.
        TF_Titulo_Receber_Novo_Detalhe_Boleto modelo;
        Q_Obs_Banco = consulta(this, "Q_Obs_Banco", modelo.Q_Obs_Banco->SQL().lines());
        QStringList parametros = modelo.Q_ParametrosPlugBoleto->SQL().lines();
        // Continues the WHERE clause that the copied statement ends with, so nothing may be placed
        // between the two. It limits the query to collection kinds of type 'CO'; for a title of
        // another kind the query comes back empty.
        parametros << QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO_FIN.ESPECIE_COBRANCA ECO")
                   << QStringLiteral("                WHERE ECO.ID_ESPECIE_COBRANCA = TRP.ID_ESPECIE_COBRANCA AND ECO.TIPO = 'CO')");
        Q_ParametrosPlugBoleto = consulta(this, "Q_ParametrosPlugBoleto", parametros);
        Q_SolicitaPlugBoleto = consulta(this, "Q_SolicitaPlugBoleto", modelo.Q_SolicitaPlugBoleto->SQL().lines());
    }

    B_Gravar->OnClick = [this](QObject* s) { B_GravarClick(s); };
    b_imprime->OnClick = [this](QObject* s) { b_imprimeClick(s); };
    b_detalhe->OnClick = [this](QObject* s) { b_detalheClick(s); };
    btnContaContabil->OnClick = [this](QObject* s) { btnContaContabilClick(s); };
    btnEspecieCobranca->OnClick = [this](QObject* s) { btnEspecieCobrancaClick(s); };
    btnBanco->OnClick = [this](QObject* s) { btnBancoClick(s); };
    btnContaCorrente->OnClick = [this](QObject* s) { btnContaCorrenteClick(s); };
    // editingFinished comes from the user leaving the field or pressing Enter, not from setText.
    // For that reason the search buttons call the exit handlers themselves.
    connect(edtContaContabil, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { edtContaContabilExit(); }); });
    connect(edtEspecieCobranca, &QLineEdit::editingFinished, this,
            [this] { ui::guarded([this] { edtEspecieCobrancaExit(); }); });
    connect(edtBanco, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { edtBancoExit(); }); });
    connect(edtContaCorrente, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { edtContaCorrenteExit(); }); });
    connect(grupoValor, &QButtonGroup::idClicked, this, [this] { ui::guarded([this] { cxRadioGroupValorClick(); }); });
    OnClose = [this](QObject* s, framework::TCloseAction& a) { FormClose(s, a); };
    resize(640, 330);
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() = default;

db::Query& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::origem() const
{
    // Returns the detail window's own query, not a copy. If its cursor moves, the fields, the
    // number and the procedure calls here refer to another title.
    return *detalhe_->MainTable;
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::valorAtualizado() const
{
    // Anything but id 0 counts as the updated value, including -1 when no button is checked.
    return grupoValor->checkedId() != 0;
}

// Key of the generated title, or 0 when the query is closed or empty. Callers use 0 as "no title",
// so the query must be opened before this is asked.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::tituloGerado() const
{
    return Q_TituloReceberGerado->Active() && !Q_TituloReceberGerado->IsEmpty()
        ? Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat()
        : 0;
}

// Gives an extra condition for account queries, or nothing when the detail window does not work by
// local company. It accepts the company itself and those companies that have it registered as a
// branch. The text contains :EMPRESA, so a caller may bind that parameter only when the result is
// not empty.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::filtroEmpresa(const QString& coluna) const
{
    if (detalhe_->nUtilizaEmpresaLocal != 1)
        return {};
    // arg replaces both occurrences of %1, so the column name is passed once.
    return QStringLiteral("   AND (%1 = :EMPRESA OR %1 IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F"
                          " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))")
        .arg(coluna);
}

// Changes the label only. Saving passes the kind of value to the procedure, not the number shown
// here.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::mostraValor()
{
    const char* coluna = valorAtualizado() ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
    txtValor->setText(format::FormatFloat(QStringLiteral("###,###,##0.00"),
                                          origem().FieldByName(QString::fromLatin1(coluna))->AsFloat()));
}

// Loads the proposal from the source title each time the window opens. Setting the texts does not
// fire editingFinished, so the exit handlers do not run and the account loaded here is not cleared
// by them.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(QObject* Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    db::Query& t = origem();
    auto f = [&](const char* c) { return t.FieldByName(QString::fromLatin1(c)); };
    txtCliente->setText(f("CODIGO_CLIENTE")->AsString() + QStringLiteral(" - ") + f("RAZAO_SOCIAL_CLIENTE")->AsString());
    edtContaContabil->setText(f("CODIGO_EMPENHO")->AsString());
    edtEspecieCobranca->setText(f("ID_ESPECIE_COBRANCA")->AsString());
    // A correspondent bank, when present, replaces the title's own bank, account number and
    // account key as a set. Mixing the two sources would pair a number with the key of another
    // account.
    if (f("BANCO_CORRESPONDENTE")->IsNull()) {
        edtBanco->setText(f("CODIGO_BANCO")->AsString());
        edtContaCorrente->setText(f("NUMERO_CONTA")->AsString());
        v_sequencial_conta_corrente = f("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
    } else {
        edtBanco->setText(f("BANCO_CORRESPONDENTE")->AsString());
        edtContaCorrente->setText(f("NUMERO_CONTA_CORRES")->AsString());
        v_sequencial_conta_corrente = f("SEQ_CONTA_CORRESPONDENTE")->AsFloat();
    }
    mostraValor();
    txtDescricaoContaContabil->setText(f("DESCRICAO_EMPENHO")->AsString());
    txtDescricaoEspecieCobranca->setText(f("DESCRICAO_ESPECIE_COBRANCA")->AsString());
    txtDescricaoBanco->setText(f("NOME_BANCO")->AsString());
    txtDescricaoContaCorrente->setText(f("NOME_CONTA_CORRENTE")->AsString());
    const QDate hoje = frame::DataServidor().date();
    const QDate vencimento = f("DATA_VENCIMENTO")->AsDateTime().date();
    // Proposes the later of today and the source title's due date. On 10/03 a title due on 01/03
    // gets 10/03, and one due on 20/03 keeps 20/03.
    edtDataVencimento->setDate(hoje > vencimento ? hoje : vencimento);
    v_numero_titulo = CalculaNumeroTitulo(f("CHAVE")->AsFloat());
    edtTitulo->setText(v_numero_titulo);
    // No generated title is open yet in this showing, so detail and print wait until B_GravarClick
    // has created one.
    b_detalhe->SetEnabled(false);
    b_imprime->SetEnabled(false);
    B_Gravar->SetEnabled(true);
    // The caption is the state of the button: B_GravarClick compares it with this exact text,
    // accelerator mark included. Any other caption means undo.
    B_Gravar->SetCaption(QStringLiteral("&Gravar"));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(QObject*, framework::TCloseAction&)
{
    fechaQueriesPlugBoleto();
}

// Looks for the next free title number, starting from the given title. It returns an empty text
// when that title cannot be read.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::CalculaNumeroTitulo(double sequencial)
{
    db::Query& t = origem();
    QString numero;
    // Each number found in use moves on to the next instalment of the title found.
    for (int voltas = 0; voltas < 1000; ++voltas) {
        Q_NumeroTitulo->Close();
        Q_NumeroTitulo->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(sequencial);
        Q_NumeroTitulo->Open();
        if (Q_NumeroTitulo->IsEmpty())
            break;
        const NumeroTituloPartes p = SeparaNumeroTitulo(Q_NumeroTitulo->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString(),
                                                        Q_NumeroTitulo->FieldByName(QStringLiteral("SEPARADOR_SUFIXO_PARCELA"))->AsString());
        // A number without a prefix has nothing to hang the instalment on, so the next instalment
        // itself serves as the base. With instalment 4 and a blank prefix the base is "5".
        const QString base = p.prefixo.trimmed().isEmpty() ? QString::number(p.parcela + 1) : p.prefixo;
        numero = frame::ObtemNumeroTituloFormatado(base, QString(), QString(), t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat(),
                                                   p.parcela + 1);
        // The suffix goes back on before the lookup, so that the number tested is the one that
        // would be saved.
        if (!p.sufixo.isEmpty())
            numero += QStringLiteral("/") + p.sufixo;
        // A number counts as taken only within the same company, customer and kind of title; the
        // same number elsewhere does not matter.
        Q_LocalizaTitulo->Close();
        Q_LocalizaTitulo->ParamByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(numero);
        Q_LocalizaTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        Q_LocalizaTitulo->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(t.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
        Q_LocalizaTitulo->ParamByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
            ->SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->Value());
        Q_LocalizaTitulo->Open();
        if (Q_LocalizaTitulo->IsEmpty())
            break;
        // Continues from the title that holds the number, so its own prefix and suffix shape the
        // next try.
        sequencial = Q_LocalizaTitulo->Fields()[0]->AsFloat();
    }
    return numero;
}

// Number, name and key are cleared together. v_sequencial_conta_corrente is what the save passes
// to the procedure, so a key left behind would belong to an account no longer on screen.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente()
{
    edtContaCorrente->clear();
    txtDescricaoContaCorrente->clear();
    v_sequencial_conta_corrente = 0;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick()
{
    mostraValor();
}

// Offers active accounts cleared for financial use from groups of type 'R' or 'I'. These are the
// conditions that edtContaContabilExit checks for a typed code, apart from the group type.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(QObject*)
{
    framework::TF_PesquisaGlobal janela(this);
    QStringList sql = {QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""),
                       QStringLiteral("  FROM TALVO_GER.EMPENHO E, TALVO_GER.GRUPO_EMPENHO G"),
                       QStringLiteral(" WHERE G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"),
                       QStringLiteral("   AND G.TIPO IN ('R', 'I') AND NVL(E.ATIVO, 1) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 1) = 1"),
                       QStringLiteral("   AND E.DESCRICAO LIKE :WORDSEARCH")};
    // With a unified chart of accounts only accounts without children are offered.
    if (detalhe_->plano_contas_unificado == 1)
        sql << QStringLiteral("   AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(E.CODIGO_EMPENHO) = 0");
    sql << QStringLiteral(" ORDER BY 2");
    janela.Query->SQL().setLines(sql);
    // The result column counts from 1: the code is the second column of the select.
    janela.ResultField = 2;
    janela.WordSearch = true;
    const QVariant r = janela.Open();
    // A null result means nothing was chosen, and the field keeps its content.
    if (r.isNull())
        return;
    edtContaContabil->setText(r.toString());
    edtContaContabilExit();
}

// Shows the description and refuses accounts that are inactive or not meant for financial use. An
// empty field is accepted. A refusal ends in an abort, so it also stops the search handler that
// called this one.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit()
{
    if (edtContaContabil->text().trimmed().isEmpty())
        return;
    const double codigo = numero(edtContaContabil);
    txtDescricaoContaContabil->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                              QStringLiteral("CODIGO_EMPENHO"), QString(), codigo)
                                           .toString());
    if (detalhe_->plano_contas_unificado == 1)
        detalhe_->verifica_conta_contabil(codigo);
    // Null columns count as 1, that is, active and cleared for financial use.
    const QVariant ativo = le({"SELECT NVL(ATIVO, 1) FROM TALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :C"}, {{"C", codigo}});
    const QVariant financeiro =
        le({"SELECT NVL(TIPO_EMPENHO_FINANCEIRO, 1) FROM TALVO_GER.EMPENHO WHERE CODIGO_EMPENHO = :C"}, {{"C", codigo}});
    // Only selects the wording of the warnings; the checks are the same for both kinds of chart.
    const bool unificado = detalhe_->plano_contas_unificado != 0;
    QString aviso;
    // A null result means that the code does not exist, and it is reported as a deactivated
    // account.
    if (ativo.isNull() || ativo.toInt() != 1)
        aviso = unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!");
    else if (financeiro.toInt() != 1)
        aviso = unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                          : QStringLiteral("Empenho não ativado para Financeiro!!");
    if (aviso.isEmpty())
        return;
    ui::MessageDlg(aviso, ui::mtWarning, {ui::mbOK});
    // The focus has to be set before the abort, because nothing after the abort runs.
    edtContaContabil->setFocus(Qt::OtherFocusReason);
    ui::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(QObject*)
{
    framework::TF_PesquisaGlobal janela(this);
    janela.Query->SQL().setLines({QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""),
                                  QStringLiteral("  FROM TALVO_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :WORDSEARCH")});
    janela.ResultField = 1;
    janela.WordSearch = true;
    const QVariant r = janela.Open();
    if (r.isNull())
        return;
    edtEspecieCobranca->setText(r.toString());
    edtEspecieCobrancaExit();
}

// Reads the collection kind and lets it decide the bank. Leaving the field empty just shows the
// "all" label and keeps bank and account unchanged.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit()
{
    if (edtEspecieCobranca->text().trimmed().isEmpty()) {
        txtDescricaoEspecieCobranca->setText(QStringLiteral("< Todos >"));
        return;
    }
    const double especie = numero(edtEspecieCobranca);
    txtDescricaoEspecieCobranca->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"),
                                                                QStringLiteral("DESCRICAO"),
                                                                QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie)
                                             .toString());
    // The old account goes first, because edtBancoExit below may fill in the default account of
    // the new bank. Clearing afterwards would wipe that result.
    LimpaContaCorrente();
    const QString tipo = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                                 QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie)
                             .toString();
    // The bank is dictated by the kind when its type is 'CO' and the source title has no
    // correspondent bank. In that case the field and its search button are locked; otherwise both
    // are open again.
    const bool fixa = tipo == QLatin1String("CO") && origem().FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->IsNull();
    if (fixa) {
        edtBanco->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("CODIGO_BANCO"),
                                                  QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie)
                              .toString());
        // The exit compares the new bank with OldCodBanco, and only then does the enter store it
        // as the new baseline. With 1 stored and a kind of bank 5, the exit sees a change and may
        // fetch the default account of bank 5; a later exit with 5 sees none.
        edtBancoExit();
        edtBancoEnter();
    }
    edtBanco->setEnabled(!fixa);
    btnBanco->SetEnabled(!fixa);
    pinta(edtBanco, fixa ? clBtnFace : clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(QObject*)
{
    framework::TF_PesquisaGlobal janela(this);
    janela.Query->SQL().setLines({QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\""),
                                  QStringLiteral("  FROM TALVO_FIN.BANCO WHERE NOME LIKE :WORDSEARCH")});
    janela.ResultField = 2;
    janela.WordSearch = true;
    const QVariant r = janela.Open();
    if (r.isNull())
        return;
    // Records the bank that is still in the field. After setText it would record the new one, and
    // edtBancoExit would find no change and skip the default account.
    edtBancoEnter();
    edtBanco->setText(r.toString());
    edtBancoExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter()
{
    // Baseline for edtBancoExit, which replaces the account only when the bank differs from this
    // value.
    OldCodBanco = numero(edtBanco);
}

// Shows the bank's name and, if the configuration asks for it, brings in the bank's default
// account. An unknown code gives a warning and leaves name, account and NewCodBanco as they were.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit()
{
    const double banco = numero(edtBanco);
    if (banco == 0) {
        NewCodBanco = 0;
        txtDescricaoBanco->clear();
        return;
    }
    const QVariant nome = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                                  QStringLiteral("CODIGO_BANCO"), QString(), banco);
    if (nome.isNull()) {
        ui::MessageDlg(QStringLiteral("Banco inválido! Verifique!"), ui::mtWarning, {ui::mbOK});
        return;
    }
    txtDescricaoBanco->setText(nome.toString());
    NewCodBanco = banco;
    // Needs the configuration value 1 and a changed bank. Without the comparison, merely passing
    // through the field would overwrite an account the user picked by hand.
    if (frame::ValorConfiguracao(QStringLiteral("conta_corrente_titulo_receber")).toInt() == 1 && NewCodBanco != OldCodBanco) {
        QStringList sql = {QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME"),
                           QStringLiteral("  FROM TALVO_FIN.BANCO B, TALVO_FIN.CONTA_CORRENTE C"),
                           QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
                           QStringLiteral("   AND B.CODIGO_BANCO = :BANCO")};
        const QString filtro = filtroEmpresa(QStringLiteral("C.CODIGO_EMPRESA"));
        if (!filtro.isEmpty())
            sql << filtro;
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("BANCO"))->SetAsFloat(banco);
        // The parameter exists in the text only when the filter was added, so the binding depends
        // on the same test.
        if (!filtro.isEmpty())
            q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(origem().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
        q.Open();
        // A bank without a default account, or with one outside the company filter, leaves the
        // current account in place.
        if (!q.IsEmpty()) {
            v_sequencial_conta_corrente = q.Fields()[0]->AsFloat();
            edtContaCorrente->setText(q.Fields()[1]->AsString());
            txtDescricaoContaCorrente->setText(q.Fields()[2]->AsString());
        }
    }
}

// Searches the accounts of the bank now in the bank field. The argument picks the column to
// return, counting from 1; both callers pass 5, the account key, because an account number can
// occur more than once. The result is null when nothing was chosen.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    framework::TF_PesquisaGlobal janela(this);
    QStringList sql = {QStringLiteral("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\","),
                       QStringLiteral("       A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\""),
                       QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A, TALVO_FIN.BANCO B"),
                       QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                       QStringLiteral("   AND B.CODIGO_BANCO = A.CODIGO_BANCO"),
                       QStringLiteral("   AND B.CODIGO_BANCO = :CODIGO_BANCO"),
                       QStringLiteral("   AND C.NOME LIKE :WORDSEARCH")};
    const QString filtro = filtroEmpresa(QStringLiteral("C.CODIGO_EMPRESA"));
    if (!filtro.isEmpty())
        sql << filtro;
    janela.Query->SQL().setLines(sql);
    janela.Query->ParamByName(QStringLiteral("CODIGO_BANCO"))->SetAsFloat(numero(edtBanco));
    if (!filtro.isEmpty())
        janela.Query->ParamByName(QStringLiteral("EMPRESA"))
            ->SetValue(origem().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
    janela.ResultField = colunaRetorno;
    janela.WordSearch = true;
    return janela.Open();
}

// Resolves a typed account number to the account key used by the save. When the number is
// ambiguous within the bank, the user picks the account in the search window.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit()
{
    try {
        // Only an empty field ends here. A number such as 12-X also converts to 0, but its text is
        // not empty, so it goes on to the lookup.
        if (numero(edtContaCorrente) == 0 && edtContaCorrente->text().trimmed().isEmpty()) {
            v_sequencial_conta_corrente = 0;
            txtDescricaoContaCorrente->clear();
            return;
        }
        QStringList sql = {QStringLiteral("SELECT COUNT(*) FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A"),
                           QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
                           QStringLiteral("   AND A.CODIGO_BANCO = :BANCO AND C.NUMERO_CONTA = :CONTA")};
        const QString filtro = filtroEmpresa(QStringLiteral("C.CODIGO_EMPRESA"));
        if (!filtro.isEmpty())
            sql << filtro;
        QList<std::pair<QString, QVariant>> p = {{"BANCO", numero(edtBanco)}, {"CONTA", edtContaCorrente->text().trimmed()}};
        if (!filtro.isEmpty())
            p << std::pair<QString, QVariant>{"EMPRESA", origem().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value()};
        // With no match or a single one there is nothing to choose, and key and name are read by
        // the account number. A null key becomes 0.
        if (le(sql, p).toInt() < 2) {
            const QVariant id = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"),
                                                        QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                                                        QStringLiteral("NUMERO_CONTA"), QString(), edtContaCorrente->text().trimmed());
            v_sequencial_conta_corrente = id.toDouble();
            txtDescricaoContaCorrente->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"),
                                                                      QStringLiteral("NOME"), QStringLiteral("NUMERO_CONTA"),
                                                                      QString(), edtContaCorrente->text().trimmed())
                                                   .toString());
            return;
        }
        ui::MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente "
                                      "desejada na pesquisa a seguir!"),
                       ui::mtWarning, {ui::mbOK});
        const QVariant id = pesquisaContaCorrente(5);
        // Without a choice the number stays ambiguous, so the account is cleared rather than left
        // with the key of an earlier one.
        if (id.isNull()) {
            LimpaContaCorrente();
            return;
        }
        v_sequencial_conta_corrente = id.toDouble();
        txtDescricaoContaCorrente->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                                  QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), id)
                                               .toString());
    } catch (const ui::SilentAbort&) {
        // An abort must reach the outer guard and so passes through unchanged. Other failures end
        // below with the account cleared, so that a half-resolved one cannot be saved.
        throw;
    } catch (...) {
        LimpaContaCorrente();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(QObject*)
{
    // The search returns the key, and number and name are then read by it, which is exact even if
    // two accounts share a number. The typed number is not resolved again.
    const QVariant id = pesquisaContaCorrente(5);
    if (id.isNull())
        return;
    v_sequencial_conta_corrente = id.toDouble();
    edtContaCorrente->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                                      QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), id)
                                  .toString());
    txtDescricaoContaCorrente->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                              QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), id)
                                           .toString());
}

// Remittance type of the title's account. The conversion to text takes a single value, the first
// column, and gives an empty text when no row is found. It knows nothing of the 'PB' kind that
// BuscaTipoRemessaTitulo derives from the collection kind.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber)
{
    return le({"SELECT CR.TIPO_REMESSA, CR.NOME, CR.NUMERO_CONTA ",
               "  FROM TALVO_FIN.CONTA_CORRENTE CR, TALVO_FIN.TITULO_RECEBER TR",
               " WHERE CR.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE",
               "   AND TR.SEQUENCIAL_TITULO_RECEBER = :TITULO"},
              {{"TITULO", ATituloReceber}})
        .toString();
}

// Opens the sending queries for the generated title with the original value, option 0, and the
// workstation's current date. Q_TituloReceberGerado must be open before this, or the key passed is
// 0. The bank note comes last because it depends on the row of the first query.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::habilitaQueriesPlugBoleto()
{
    Q_ParametrosPlugBoleto->Close();
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("DATA_BASE"))->SetValue(QDate::currentDate());
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsFloat(0);
    Q_ParametrosPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER"))->SetAsFloat(tituloGerado());
    Q_ParametrosPlugBoleto->Open();
    Q_Obs_Banco->Close();
    Q_Obs_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat());
    Q_Obs_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->Value());
    Q_Obs_Banco->Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto()
{
    for (db::Query* q : {Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto})
        q->Close();
}

// One button with two actions, chosen by its caption. Saving checks bank and account, runs the
// procedure and becomes undo; undoing asks for confirmation, refuses if a slip exists, and becomes
// save again. In both directions the caption changes only after the reopened query confirms the
// result.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(QObject*)
{
    db::Query& t = origem();
    const double fonte = t.FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    // The generated title is always looked up by the key of the source title, before and after
    // each procedure call.
    auto reabreGerados = [&] {
        Q_TituloReceberGerado->Close();
        Q_TituloReceberGerado->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(fonte);
        Q_TituloReceberGerado->Open();
    };
    if (B_Gravar->Caption() == QLatin1String("&Gravar")) {
        // A null result means no row, so the bank does not exist. The exit handler only warns
        // about an unknown bank, which makes this the check that stops the save.
        if (le({"SELECT 1 FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :BANCO"}, {{"BANCO", numero(edtBanco)}}).isNull()) {
            ui::MessageDlg(QStringLiteral("Banco inválido! Verifique!"), ui::mtWarning, {ui::mbOK});
            edtBanco->setFocus(Qt::OtherFocusReason);
            return;
        }
        QStringList sql = {QStringLiteral("SELECT 1 FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A"),
                           QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO"),
                           QStringLiteral("   AND C.NUMERO_CONTA = :CONTA")};
        const QString filtro = filtroEmpresa(QStringLiteral("C.CODIGO_EMPRESA"));
        if (!filtro.isEmpty())
            sql << filtro;
        QList<std::pair<QString, QVariant>> p = {{"BANCO", numero(edtBanco)}, {"CONTA", edtContaCorrente->text().trimmed()}};
        if (!filtro.isEmpty())
            p << std::pair<QString, QVariant>{"EMPRESA", t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value()};
        // The account number must exist under this bank and, when the company filter applies,
        // within the allowed companies.
        if (le(sql, p).isNull()) {
            ui::MessageDlg(QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"), ui::mtWarning, {ui::mbOK});
            edtContaCorrente->setFocus(Qt::OtherFocusReason);
            return;
        }
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // The block commits by itself, so no transaction is opened here. In Oracle that commit
        // also makes permanent any other work still pending in the same session.
        q.SQL().setLines({" begin ", "   talvo_fin.pkg_titulo_receber.gera_titulo_complementar(:p_sequencial_titulo_receber, ",
                          ":p_numero_titulo, ", ":p_conta_contabil, ", ":p_especie_cobranca, ", ":p_banco, ",
                          ":p_conta_corrente, ", ":p_data_vencimento, ", ":p_origem_processo, ", ":p_tipo_valor); ",
                          "   commit; ", " end; "});
        q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsFloat(fonte);
        q.ParamByName(QStringLiteral("p_numero_titulo"))->SetAsString(edtTitulo->text());
        q.ParamByName(QStringLiteral("p_conta_contabil"))->SetAsFloat(numero(edtContaContabil));
        q.ParamByName(QStringLiteral("p_especie_cobranca"))->SetAsFloat(numero(edtEspecieCobranca));
        q.ParamByName(QStringLiteral("p_banco"))->SetAsFloat(numero(edtBanco));
        // Passes the resolved key and not the typed number, so the exit and search handlers must
        // keep the key in step with the field.
        q.ParamByName(QStringLiteral("p_conta_corrente"))->SetAsFloat(v_sequencial_conta_corrente);
        q.ParamByName(QStringLiteral("p_data_vencimento"))->SetAsDateTime(QDateTime(edtDataVencimento->date(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("p_origem_processo"))->SetAsString(v_origem_processo);
        // "VT" stands for the updated choice and "VA" for the open one. The amount shown in the
        // window is not sent.
        q.ParamByName(QStringLiteral("p_tipo_valor"))->SetAsString(valorAtualizado() ? QStringLiteral("VT") : QStringLiteral("VA"));
        q.ExecSQL();
        reabreGerados();
        // The procedure returns nothing to this code, so a row in the reopened query is the sign
        // of success. With no row the button stays on save and no message appears.
        if (!Q_TituloReceberGerado->IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ")
                               + Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString(),
                           ui::mtInformation, {ui::mbOK});
            B_Gravar->SetCaption(QStringLiteral("&Desfazer"));
            b_detalhe->SetEnabled(true);
            b_imprime->SetEnabled(true);
        }
        return;
    }
    // Reached only with the undo caption, as the save branch above has returned by now.
    if (ui::MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    // Refreshes the generated title before testing for a slip, so that the test uses the key
    // stored now. With no title the key is 0.
    reabreGerados();
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(tituloGerado());
    Q_VerificaBoleto->Open();
    // A title with a stored slip cannot be undone, since the slip would then refer to a title that
    // no longer exists.
    if (!Q_VerificaBoleto->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), ui::mtError, {ui::mbOK});
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({" begin ", "   talvo_fin.pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber); ",
                      "   commit; ", " end; "});
    // The procedure receives the source title, not the generated one, just as in the save.
    q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsFloat(fonte);
    q.ExecSQL();
    reabreGerados();
    // An empty query proves the removal, and only then does the button return to saving and do
    // detail and print close again.
    if (Q_TituloReceberGerado->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), ui::mtInformation, {ui::mbOK});
        B_Gravar->SetCaption(QStringLiteral("&Gravar"));
        b_detalhe->SetEnabled(false);
        b_imprime->SetEnabled(false);
    }
}

// Reissues the slip if one is stored; otherwise checks the homologation and opens the slip dialog
// for the generated title.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(QObject*)
{
    db::Query& t = origem();
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    // Opened for the source title's company ahead of time; the flag that locks the dialog's date
    // and value is read from it further down.
    detalhe_->Q_ParametrosVenda->Close();
    detalhe_->Q_ParametrosVenda->ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
    detalhe_->Q_ParametrosVenda->Open();
    Q_TituloReceberGerado->Close();
    Q_TituloReceberGerado->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsFloat(t.FieldByName(QStringLiteral("CHAVE"))->AsFloat());
    Q_TituloReceberGerado->Open();
    const double novo = tituloGerado();
    // No generated title, nothing to print.
    if (novo == 0)
        return;
    Q_VerificaBoleto->Close();
    Q_VerificaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(novo);
    Q_VerificaBoleto->Open();
    AcoesBoletoTitulo& acoes = AcoesBoleto();
    if (!Q_VerificaBoleto->IsEmpty()) {
        const QString tipo = TipoParametrizacao(novo);
        // Account types other than 'PM' and 'PA' show the stored slip through the local engine.
        // Those two go on to the registration service below.
        if (tipo != QLatin1String("PM") && tipo != QLatin1String("PA")) {
            auto janela = std::make_unique<TF_eDocImpressaoBoleto>(this);
            janela->Empresa = empresa.toDouble();
            acoes.imprimeBoletoGerado(*janela, novo, true);
            return;
        }
        // The parameter and note queries must be open before the send, and the request query is
        // opened after it so that it reads the title as the send left it.
        habilitaQueriesPlugBoleto();
        acoes.enviar(*Q_ParametrosPlugBoleto, *Q_Obs_Banco);
        Q_SolicitaPlugBoleto->Close();
        // The key is taken from the parameter query, so the PDF is requested for the row that was
        // sent.
        Q_SolicitaPlugBoleto->ParamByName(QStringLiteral("TITULO_RECEBER"))
            ->SetValue(Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
        Q_SolicitaPlugBoleto->Open();
        acoes.imprimePdf(*Q_SolicitaPlugBoleto);
        return;
    }
    auto janela = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    db::Query& g = *Q_TituloReceberGerado;
    // The correspondent account takes precedence, the same choice that the slip statements make
    // with NVL.
    const double conta = !g.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->IsNull()
        ? g.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->AsFloat()
        : g.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
    // A refused homologation ends here, before the dialog is shown; the unique_ptr frees the
    // window.
    if (!frame::VerificaHomologacaoBoleto(g.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString(), true, conta,
                                          g.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsFloat()))
        return;
    // The title has to be set before ShowModal, because FormShow queries by it.
    janela->setSequencialTitulo(novo);
    // With the company flag at 1 the call receives true, which makes the base date read-only and
    // disables the value group. Another value, or no parameter row, leaves both editable.
    janela->habilitaOpcaoValorDocumento(!detalhe_->Q_ParametrosVenda->IsEmpty()
                                        && detalhe_->Q_ParametrosVenda->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger() == 1);
    janela->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(QObject*)
{
    // Reopened so that the window shows the values as stored now, including the updated value,
    // which the query computes for the current moment.
    Q_TituloReceberGerado->Close();
    Q_TituloReceberGerado->ParamByName(QStringLiteral("sequencial_titulo_receber"))
        ->SetAsFloat(origem().FieldByName(QStringLiteral("CHAVE"))->AsFloat());
    Q_TituloReceberGerado->Open();
    // The window reads through this window's data source and lives on the stack, which works
    // because ShowModal returns only after it is closed.
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza janela(this, DS_TituloReceberGerado);
    janela.ShowModal();
}

// Display-only view of the current row of the given source. The source is borrowed, so it has to
// outlive this window.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget* parent,
                                                                                                 dataaware::DataSource* fonte)
    : framework::TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    SetCaption(QStringLiteral("Detalhes Título Receber"));
    B_Localiza->SetVisible(false);
    b_detalhe->SetVisible(false);
    b_imprime->SetVisible(false);
    b_grafico->SetVisible(false);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Pairs of label and column. Each column name must exist in the query behind the source, and
    // the order here sets the position on screen.
    const std::pair<const char*, const char*> campos[] = {
        {"Chave", "SEQUENCIAL_TITULO_RECEBER"},
        {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
        {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
        {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
        {"Número", "NUMERO_TITULO"},
        {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
        {"Emitente", "EMITENTE"},
        {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
        {"Empenho", "DESCRICAO_EMPENHO"},
        {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
        {"Banco", "NOME_BANCO"},
        {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"},
        {"Conta Corrente", "NOME_CONTA_CORRENTE"},
        {"Emissão", "DATA_EMISSAO"},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
        {"Vencimento", "DATA_VENCIMENTO"},
        {"Moeda", "DESCRICAO_INDICE"},
        {"Valor", "VALOR"},
        {"Multa", "MULTA"},
        {"Mora Diária", "MORA_DIARIA"},
        {"Desconto", "DESCONTO"},
        {"Abatimento", "ABATIMENTO"},
        {"Valor Atualizado", "VALOR_ATUALIZADO"},
        {"Nº Título Banco", "NUMERO_TITULO_BANCO"},
        {"Observação", "DESC_OBSERVACAO"},
    };
    int i = 0;
    for (const auto& [rotulo, coluna] : campos) {
        auto* t = new dataaware::TDBText(corpo);
        t->setObjectName(QStringLiteral("txt") + QString::fromLatin1(coluna));
        t->SetDataSource(fonte);
        t->SetDataField(QString::fromLatin1(coluna));
        // Fills thirteen rows, then moves to the next pair of columns. Entry 12 lands in row 12 of
        // columns 0 and 1, entry 13 in row 0 of columns 2 and 3, and the last one, 24, in row 11.
        // More than 26 entries would start a third pair.
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo), i % 13, (i / 13) * 2);
        g->addWidget(t, i % 13, (i / 13) * 2 + 1);
        ++i;
    }
    // Columns 1 and 3 hold the values, so they take the spare width while the labels stay narrow.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    formLayout()->addWidget(corpo, 1);
    resize(720, 380);
}

} // namespace talvo::finance
