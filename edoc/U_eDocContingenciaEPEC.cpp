/*
 * Lists the NF-e issued with forma_emissao 4 that are in processing or rejected, and hands them to
 * another window that resolves them. One query feeds the grid, the counters and the mark column
 * SEL. The transmit and resolve buttons both end in processaNotas, which writes the marked ids to
 * selection keys in the database, reopens the resolving window's own query, runs its resolve and
 * copies its log back here. While vEnviandoSefaz is set, scrolling the query advances the progress
 * count, so the flag goes up before the rows are walked and comes down however the run ends.
 */
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocRegras.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QMap>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo::edoc {

namespace {

// Raw pointer that this module does not own, null until a window registers. It has to be replaced
// before that window is destroyed, because processaNotas calls through it.
IResolvedorNFe* g_resolvedorNativo = nullptr;

// exibeProgresso compares against this value to choose the weight: black text is written in normal
// weight, another colour in bold.
const QColor kPreto(0, 0, 0);
const QColor kVermelho(255, 0, 0);

// Restores the buttons and the run flag however the run ends.
struct GuardaExecucao {
    TF_eDocContingenciaEPEC& w;
    // An exception from regeraNFe or from the resolving window also passes through here, so a
    // failed run does not leave the form disabled or the scroll counter active.
    ~GuardaExecucao()
    {
        w.habilitaAcoes(true);
        w.vEnviandoSefaz = false;
        if (w.RichProgresso->isVisible())
            w.RichProgresso->setFocus();
    }
};

IResolvedorNFe* resolvedorPadrao(const QString& mensageiro)
{
    // The comparison is exact: "m" or an empty mode falls through to the native window, which may
    // be null.
    if (mensageiro == QLatin1String("M"))
        return resolvedorNFeGerenciador();
    return g_resolvedorNativo;
}

} // namespace

// Replaces whatever was registered before. Registering null takes the window out, and with the
// default resolver processaNotas then raises its "não está aberta" error for companies whose mode
// is not "M".
void registrarResolvedorNFeNativo(IResolvedorNFe* janela)
{
    g_resolvedorNativo = janela;
}

IResolvedorNFe* resolvedorNFeNativo()
{
    return g_resolvedorNativo;
}

// The totals use OVER (), which repeats them on each row, so the counters can read them from
// whichever row is current. Rows in states P, R and A give SEL 1, 1, 0, QTD_ERROS 2,
// QTD_AUTORIZADOS 1 and QTD_TOTAL 3. An authorised note is listed only through key 2 of
// clausula_in, which processaNotas fills; without that branch the authorised count would stay at
// zero.
QString TF_eDocContingenciaEPEC::sqlNotas()
{
    // The recipient join is inner, so a note whose id_entidade_dest matches no entity is not
    // listed. The document model is an outer join, and a note without one shows '55'.
    return QStringLiteral(
        "SELECT CASE WHEN nf.situacao IN ('P', 'D', 'R') THEN 1 ELSE 0 END sel,\n"
        "       NVL(mod_nfe.codigo, '55') modelo, nf.especie, nf.serie, nf.numero_documento,\n"
        "       SUBSTR(talvo_nfe.descricao_situacao(nf.situacao, 'NF'), 1, 100) Situacao_nota,\n"
        "       SUBSTR(talvo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) Modo,\n"
        "       nf.categoria, nf.id_entidade_dest, ent.codigo_entidade codigo_entidade_dest, nf.nome_dest,\n"
        "       nf.data_emissao, nf.data_saida_entrada, nf.valor_total,\n"
        "       nf.usuario_criacao || ' ' || TO_CHAR(nf.data_criacao, 'DD/MM/YYYY HH24:MI:SS') criacao,\n"
        "       nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento,\n"
        "       nf.forma_emissao, nf.peso_bruto, ent.nome razao, nf.arquivo_nfe,\n"
        "       SUM(CASE WHEN nf.situacao IN ('R', 'P') THEN 1 ELSE 0 END) OVER () qtd_erros,\n"
        "       SUM(CASE WHEN nf.situacao = 'A' THEN 1 ELSE 0 END) OVER () qtd_autorizados,\n"
        "       COUNT(*) OVER () qtd_total\n"
        "  FROM talvo_nfe.nota_fiscal nf, talvo_fis.modelo_documento_efd mod_nfe, talvo_ven.entidade ent\n"
        " WHERE nf.id_modelo_documento_efd = mod_nfe.id_modelo_documento_efd(+)\n"
        "   AND ent.id_entidade = nf.id_entidade_dest\n"
        "   AND nf.forma_emissao = 4\n"
        "   AND (nf.situacao IN ('P', 'R')\n"
        "        OR nf.id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = 2))\n"
        " ORDER BY nf.numero_documento");
}

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(QWidget* parent) : framework::TF_DetailGrid5(parent)
{
    using dataaware::TSpeedButton;
    setObjectName(QStringLiteral("F_eDocContingenciaEPEC"));
    SetCaption(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    // A default that can be replaced after construction; processaNotas calls it anew on each run.
    resolvedor = resolvedorPadrao;

    // The inherited New and Exit buttons are switched off and hidden; SpeedButton2 takes over the
    // exit, and the inherited save button becomes the transmit button.
    B_Novo->SetEnabled(false);
    B_Novo->SetVisible(false);
    B_Sair->SetEnabled(false);
    B_Sair->SetVisible(false);
    B_Grava->SetCaption(QStringLiteral("&Transmitir"));
    B_Grava->SetHint(QStringLiteral("Transmitir NFe"));
    b_Resolver = new TSpeedButton(QStringLiteral("b_Resolver"), QStringLiteral("&Resolver"), QStringLiteral("Resolver NFe"), ToolBar1);
    b_localiza = new TSpeedButton(QStringLiteral("b_localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar NFe"), ToolBar1);
    SpeedButton1 = new TSpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Grava"),
                                    QStringLiteral("Gravar e fechar a tela"), ToolBar1);
    SpeedButton2 = new TSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), ToolBar1);
    ToolBar1->add(b_Resolver);
    ToolBar1->add(b_localiza);
    ToolBar1->add(SpeedButton1);
    ToolBar1->add(SpeedButton2);
    b_Resolver->OnClick = [this](QObject* s) { b_ResolverClick(s); };
    b_localiza->OnClick = [this](QObject* s) { b_localizaClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { B_GravaClick(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };

    Q_Nota = new db::Query(this);
    Q_Nota->setObjectName(QStringLiteral("Q_Nota"));
    Q_Nota->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Nota->SQL().setLines(sqlNotas().split(QLatin1Char('\n')));
    // The marks stay in memory: an update object without statements, never applied.
    Q_Nota->SetUpdateObject(new db::UpdateSQL(Q_Nota));
    // With cached updates a Post stays on the client. Reopening the query therefore drops the
    // marks, and SEL starts again from the CASE in the statement.
    Q_Nota->SetCachedUpdates(true);
    Q_Nota->AfterOpen = [this](db::DataSet&) { atualizaContadores(); };
    // Outside a run scrolling must not count, since the user and marcaNotas also move the query.
    // During a run each scroll stands for one note handled.
    Q_Nota->AfterScroll = [this](db::DataSet&) {
        if (!vEnviandoSefaz)
            return;
        const int total = Q_Nota->FieldByName(QStringLiteral("QTD_TOTAL"))->AsInteger();
        // Capped at the total because the list can be scrolled more often than it has rows: with 3
        // notes the count goes 1, 2, 3 and then stays at "3 / 3".
        qtdEnvio = std::min(qtdEnvio + 1, total);
        lblTransmQTD->setText(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(total));
    };
    dsNota_ = new dataaware::DataSource(this);
    dsNota_->SetDataSet(Q_Nota);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* contadores = new QHBoxLayout;
    // Lays a caption and its value label side by side and returns only the value label, the part
    // that is rewritten later.
    const auto contador = [&](const QString& rotulo, const char* nome) {
        contadores->addWidget(new QLabel(rotulo, corpo));
        auto* l = new QLabel(QStringLiteral("0"), corpo);
        l->setObjectName(QString::fromLatin1(nome));
        contadores->addWidget(l);
        contadores->addSpacing(24);
        return l;
    };
    lblTransmQTD = contador(QStringLiteral("Documentos Enviados:"), "lblTransmQTD");
    lblAutorizadosQTD = contador(QStringLiteral("Autorizados:"), "lblAutorizadosQTD");
    lblErrosQTD = contador(QStringLiteral("Com Erro:"), "lblErrosQTD");
    contadores->addStretch(1);
    v->addLayout(contadores);

    cxGridNFeTB = new dataaware::TcxGridDBTableView(corpo);
    cxGridNFeTB->setObjectName(QStringLiteral("cxGridNFeTB"));
    cxGridNFeTB->SetDataSource(dsNota_);
    // The field names have to match the aliases of sqlNotas. ID_NOTA_FISCAL must stay among the
    // columns, because marcaNotas reads the note ids from that grid column.
    std::vector<dataaware::ColumnSpec> colunas = colunasComMarca({
        {"MODELO", QStringLiteral("Mod.")},
        {"ESPECIE", QStringLiteral("Esp.")},
        {"SERIE", QStringLiteral("Serie ")},
        {"NUMERO_DOCUMENTO", QStringLiteral("Documento")},
        {"ID_NOTA_FISCAL", QStringLiteral("Chave")},
        {"MODO", QStringLiteral("Modo ")},
        {"SITUACAO_NOTA", QStringLiteral("Situação")},
        {"CODIGO_ENTIDADE_DEST", QStringLiteral("Destinatário")},
        {"NOME_DEST", QStringLiteral("Razão Social")},
        {"DATA_EMISSAO", QStringLiteral("Emissão")},
        {"DATA_SAIDA_ENTRADA", QStringLiteral("Saída/Entrada")},
        {"VALOR_TOTAL", QStringLiteral("Valor Total")},
        {"CATEGORIA", QStringLiteral("Categoria ")},
        {"CRIACAO", QStringLiteral("Usuário Criação")},
        {"CHAVE_ACESSO", QStringLiteral("Chave de Acesso")},
    });
    cxGridNFeTB->SetColumns(colunas);
    // Stretch 3 here against 2 for the progress box gives the grid about three fifths of the spare
    // height.
    v->addWidget(cxGridNFeTB, 3);

    GroupBoxProgresso = new QGroupBox(QStringLiteral("Progresso"), corpo);
    GroupBoxProgresso->setObjectName(QStringLiteral("GroupBoxProgresso"));
    auto* gp = new QVBoxLayout(GroupBoxProgresso);
    RichProgresso = new QTextEdit(GroupBoxProgresso);
    RichProgresso->setObjectName(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);
    gp->addWidget(RichProgresso);
    v->addWidget(GroupBoxProgresso, 2);

    auto* rodape = new QHBoxLayout;
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, corpo);
        b->setObjectName(QString::fromLatin1(nome));
        rodape->addWidget(b);
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = botao("b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = botao("b_InverterSelecao", QStringLiteral("Inverter Seleção"));
    btnExportaRomaneioExcel = botao("btnExportaRomaneioExcel", QStringLiteral("Exportar para Excel"));
    // Hidden but still connected below, so showing the button is enough to offer the export.
    btnExportaRomaneioExcel->hide();
    rodape->addStretch(1);
    v->addLayout(rodape);
    connect(b_SelecionarTodos, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { marcaNotas(1); }); });
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { marcaNotas(0); }); });
    connect(b_InverterSelecao, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { marcaNotas(2); }); });
    connect(btnExportaRomaneioExcel, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnExportaRomaneioExcelClick(btnExportaRomaneioExcel); }); });

    formLayout()->addWidget(corpo, 1);
    resize(1000, 620);

    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // Key 2 keeps the notes sent from this form in the list whatever state they reach. It is
    // emptied here, before the first open in FormShow, and not at each run, so the notes of
    // successive runs add up while the form lives.
    frame::LimpaClausulaIn(2);
}

TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() = default;

// Runs from AfterOpen, so each way of opening the query refreshes the three labels.
void TF_eDocContingenciaEPEC::atualizaContadores()
{
    // A list reopened after a run may hold fewer notes than were sent.
    const int total = Q_Nota->FieldByName(QStringLiteral("QTD_TOTAL"))->AsInteger();
    // After 5 notes sent and a reopened list of 3, the label reads "3 / 3" and not "5 / 3".
    qtdEnvio = std::min(qtdEnvio, total);
    lblTransmQTD->setText(QString::number(qtdEnvio) + QStringLiteral(" / ") + QString::number(total));
    const QString autorizados = Q_Nota->FieldByName(QStringLiteral("QTD_AUTORIZADOS"))->AsString();
    const QString erros = Q_Nota->FieldByName(QStringLiteral("QTD_ERROS"))->AsString();
    // An empty list has no row to read the totals from; the empty text is shown as 0.
    lblAutorizadosQTD->setText(autorizados.isEmpty() ? QStringLiteral("0") : autorizados);
    lblErrosQTD->setText(erros.isEmpty() ? QStringLiteral("0") : erros);
}

// Closing first forces the statement to run again, which brings in the new states of the notes and
// discards marks changed by hand.
void TF_eDocContingenciaEPEC::reabrir()
{
    Q_Nota->Close();
    Q_Nota->Open();
}

// The list is read each time the form is shown, not in the constructor, after the base class has
// done its own work.
void TF_eDocContingenciaEPEC::FormShow(QObject* Sender)
{
    framework::TF_DetailGrid5::FormShow(Sender);
    reabrir();
}

// Sends the marked notes as they are stored. b_ResolverClick takes the same path but regenerates
// each marked note first.
void TF_eDocContingenciaEPEC::B_GravaClick(QObject*)
{
    processaNotas(false);
}

void TF_eDocContingenciaEPEC::b_ResolverClick(QObject*)
{
    processaNotas(true);
}

void TF_eDocContingenciaEPEC::b_localizaClick(QObject*)
{
    reabrir();
}

void TF_eDocContingenciaEPEC::SpeedButton2Click(QObject* Sender)
{
    framework::TF_DetailGrid5::B_SairClick(Sender);
    close();
}

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(QObject*)
{
    // With a closed or empty list the click does nothing and shows no message.
    if (Q_Nota->Active() && !Q_Nota->IsEmpty())
        frame::ExportaGridExcel(cxGridNFeTB);
}

// Works in two passes: it collects the ids of the notes in the grid, then finds each one in the
// query and writes SEL there. Notes the grid does not show keep their mark. The query is left on
// the last note found, not on the row the user had selected.
void TF_eDocContingenciaEPEC::marcaNotas(int modo)
{
    if (!Q_Nota->Active())
        Q_Nota->Open();
    Q_Nota->First();
    // Expanded first so that notes under collapsed group headers are among the rows read below.
    cxGridNFeTB->FullExpand();
    const int colChave = cxGridNFeTB->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"))->Index();
    // The ids first: moving the query re-sorts nothing, but the rows are read from the view.
    QVariantList chaves;
    for (int i = 0; i < cxGridNFeTB->RowCount(); ++i) {
        const dataaware::TcxGridRow r = cxGridNFeTB->Rows(i);
        // Group headers and footers are rows of the view too, but stand for no single note.
        if (!r.IsGroup && !r.IsFooter)
            chaves << cxGridNFeTB->RowValue(i, colChave);
    }
    db::Field* sel = Q_Nota->FieldByName(QStringLiteral("SEL"));
    for (const QVariant& chave : chaves) {
        // An id that is not found is skipped; without this test the edit would land on whichever
        // row happened to be current.
        if (!Q_Nota->Locate(QStringLiteral("ID_NOTA_FISCAL"), chave))
            continue;
        // Inverting turns 1 into 0 and anything else, null included, into 1. Modes 0 and 1 are
        // written as they are.
        const int valor = modo == 2 ? (sel->AsInteger() == 1 ? 0 : 1) : modo;
        Q_Nota->Edit();
        sel->SetAsInteger(valor);
        Q_Nota->Post();
    }
}

// Appends one line to the log in the given colour, leaving the lines already there and their
// formats untouched.
void TF_eDocContingenciaEPEC::exibeProgresso(const QString& texto, const QColor& cor)
{
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(cor == kPreto ? QFont::Normal : QFont::Bold);
    QTextCursor c = RichProgresso->textCursor();
    // The user can click inside the read-only log, so the insertion point is moved to the end
    // first.
    c.movePosition(QTextCursor::End);
    // A new block is opened only when there is text already, otherwise the log would begin with a
    // blank line.
    if (!RichProgresso->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto, f);
    // textCursor returned a copy; setting it back moves the visible cursor to the new line.
    RichProgresso->setTextCursor(c);
}

// Replaces the local log with the text of the resolving window's log. It is cleared before the
// null test, so a window without a log leaves the box empty instead of showing the waiting
// message.
void TF_eDocContingenciaEPEC::copiaLogJanela(IResolvedorNFe& janela)
{
    RichProgresso->clear();
    QTextEdit* log = janela.progressoNFe();
    if (!log)
        return;
    // A single format is applied to the whole text, so colours that differ from line to line in
    // the source log are not carried over.
    const QTextCharFormat atual = log->currentCharFormat();
    QTextCursor c = RichProgresso->textCursor();
    c.insertText(log->toPlainText(), atual);
    RichProgresso->setTextCursor(c);
    RichProgresso->setCurrentCharFormat(atual);
    if (RichProgresso->isVisible())
        RichProgresso->setFocus();
}

// The grid is included because a click on it would move the current row of the query that the run
// is walking.
void TF_eDocContingenciaEPEC::habilitaAcoes(bool habilitar)
{
    B_Grava->SetEnabled(habilitar);
    b_Resolver->SetEnabled(habilitar);
    SpeedButton1->SetEnabled(habilitar);
    cxGridNFeTB->setEnabled(habilitar);
}

namespace {

// The origins whose NF-e take their lines from a source of items: the source's own
// letters, and the origin this installation keeps on the NF-e row of every note of that
// side ('NS' outgoing, 'NE' incoming), which the package reads the same way.
QString origensDaFonte(const QString& fonte)
{
    // Source "F" gives v_origem IN ('F', 'NS'). The source must be a key of this map: an unknown
    // one would yield an empty IN list, which Oracle rejects.
    static const QMap<QString, QStringList> origens{
        {QStringLiteral("F"), {QStringLiteral("F"), QStringLiteral("NS")}},
        {QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("NS")}},
        {QStringLiteral("DE"), {QStringLiteral("DE"), QStringLiteral("NS")}},
        {QStringLiteral("ES"), {QStringLiteral("ES"), QStringLiteral("NE")}},
        {QStringLiteral("FEA"), {QStringLiteral("FEA"), QStringLiteral("FE"), QStringLiteral("NE")}},
        {QStringLiteral("FEM"), {QStringLiteral("FEM"), QStringLiteral("FE"), QStringLiteral("NE")}},
        {QStringLiteral("DS"), {QStringLiteral("DS"), QStringLiteral("NE")}},
    };
    QStringList r;
    for (const QString& o : origens.value(fonte))
        r << QLatin1Char('\'') + o + QLatin1Char('\'');
    return QStringLiteral("v_origem IN (") + r.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// Rebuilds the NF-e header and then its items in one PL/SQL block. The origin read from the note
// switches the branches of the UNION on or off: 'NS' activates the F, A and DE sources, 'NE'
// activates ES, FEA, FEM and DS, and 'FE' only FEA and FEM. UNION also drops repeated ids, so an
// id found by two branches is generated once.
void TF_eDocContingenciaEPEC::regeraNFe(int p_id_nota_fiscal)
{
    db::Query bloco;
    bloco.SetDatabaseName(QStringLiteral("Data_Base"));
    // Replication mode is switched off on both ways out, after the commit and in the handler,
    // which then raises the error again. An id with no row in nota_fiscal fails at the SELECT INTO
    // and takes the handler's way out.
    bloco.SQL().setLines({
        QStringLiteral("DECLARE"),
        QStringLiteral("  v_sequencial_nota NUMBER;"),
        QStringLiteral("  v_origem VARCHAR2(5);"),
        QStringLiteral("BEGIN"),
        QStringLiteral("  talvo.pkg_rpl.enable_replication_mode;"),
        QStringLiteral("  SELECT sequencial_nota, origem INTO v_sequencial_nota, v_origem"),
        QStringLiteral("    FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = :p_id_nota_fiscal;"),
        QStringLiteral("  talvo_nfe.pkg_nota_fiscal.gerar_nfe(v_sequencial_nota, v_origem, 1);"),
        QStringLiteral("  FOR item IN (SELECT isp.id_item_saida_produto id_item FROM talvo_ven.item_saida_produto isp"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("F")) + QStringLiteral(" AND isp.sequencial_nota_saida = v_sequencial_nota"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT ins.sequencial_item_nota_servico FROM talvo_mat.item_nota_servico ins"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("A")) + QStringLiteral(" AND ins.sequencial_nota_saida = v_sequencial_nota"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT ie.sequencial_item_entrada FROM talvo_mat.item_entrada ie"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("ES")) + QStringLiteral(" AND ie.sequencial_nota_entrada = v_sequencial_nota"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT ien.id_item_especie_nota FROM talvo_pec.item_especie_nota ien"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("FEA")) + QStringLiteral(" AND ien.sequencial_nota_entrada = v_sequencial_nota"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT idn.id_item_descricao_nota FROM talvo_pec.item_descricao_nota idn"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("FEM")) + QStringLiteral(" AND idn.sequencial_nota_entrada = v_sequencial_nota"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT dci.id_devolucao_cliente_item"),
        QStringLiteral("                 FROM talvo_ven.devolucao_cliente_item dci, talvo_ven.devolucao_cliente_nota dcn,"),
        QStringLiteral("                      talvo_ven.devolucao_cliente dc"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("DS")) + QStringLiteral(" AND dci.id_devolucao_cliente_nota = dcn.id_devolucao_cliente_nota"),
        QStringLiteral("                  AND dcn.id_devolucao_cliente = dc.id_devolucao_cliente"),
        QStringLiteral("                  AND dc.sequencial_nota_entrada = v_sequencial_nota"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT ind.id_item"),
        QStringLiteral("                 FROM talvo_pec.item_nota_devolucao ind, talvo_mat.entrada_nota_devolucao edv,"),
        QStringLiteral("                      talvo_mat.nota_devolucao nd"),
        QStringLiteral("                WHERE ") + origensDaFonte(QStringLiteral("DE")) + QStringLiteral(" AND ind.sequencial_nota_devolucao = edv.sequencial_nota_devolucao"),
        QStringLiteral("                  AND ind.sequencial_nota_entrada = edv.sequencial_nota_entrada"),
        QStringLiteral("                  AND edv.sequencial_nota_devolucao = nd.sequencial_nota_devolucao"),
        QStringLiteral("                  AND nd.sequencial_nota_saida = v_sequencial_nota) LOOP"),
        QStringLiteral("    talvo_nfe.pkg_item_nota.gerar_item_nfe(item.id_item, v_origem, 1);"),
        QStringLiteral("  END LOOP;"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("  talvo.pkg_rpl.disable_replication_mode;"),
        QStringLiteral("EXCEPTION"),
        QStringLiteral("  WHEN OTHERS THEN"),
        QStringLiteral("    talvo.pkg_rpl.disable_replication_mode;"),
        QStringLiteral("    RAISE;"),
        QStringLiteral("END;"),
    });
    bloco.ParamByName(QStringLiteral("p_id_nota_fiscal"))->SetAsInteger(p_id_nota_fiscal);
    // The block commits by itself, so each note is final on its own: if the third marked note
    // fails, the first two stay regenerated.
    bloco.ExecSQL();
}

// Runs the marked notes through the resolving window, regenerating them first when asked. An
// exception in the loop ends the run before that window is called.
void TF_eDocContingenciaEPEC::processaNotas(bool regenerar)
{
    if (!Q_Nota->Active())
        Q_Nota->Open();
    // The company of the row that is current at the click chooses the window, and that one window
    // serves the whole run.
    IResolvedorNFe* janela =
        resolvedor ? resolvedor(RetornaMensageiro(Q_Nota->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger())) : nullptr;
    // Raised before the buttons are disabled and the flag is set, so there is nothing to restore
    // on this way out.
    if (!janela)
        throw ErroManager(QStringLiteral("A janela de documentos eletrônicos que resolve as NF-e não está aberta."));
    habilitaAcoes(false);
    vEnviandoSefaz = true;
    GuardaExecucao guarda{*this};

    if (!Q_Nota->Active())
        Q_Nota->Open();
    Q_Nota->First();
    // Key 1 receives only this run's notes and so starts empty. Key 2 is deliberately left as it
    // is, since it keeps the notes of earlier runs in the list.
    frame::LimpaClausulaIn(1);
    frame::LimpaClausulaIn(10);
    db::Field* sel = Q_Nota->FieldByName(QStringLiteral("SEL"));
    db::Field* id = Q_Nota->FieldByName(QStringLiteral("ID_NOTA_FISCAL"));
    for (; !Q_Nota->Eof(); Q_Nota->Next()) {
        if (sel->AsInteger() != 1)
            continue;
        // Regeneration comes before the id enters the keys, so a note that fails to regenerate is
        // not added to the selection.
        if (regenerar)
            regeraNFe(id->AsInteger());
        frame::InsereClausulaIn(1, id->AsInteger());
        frame::InsereClausulaIn(2, id->AsInteger());
    }
    // The loop above scrolled the query with the flag set and so moved the counter; the count of
    // notes sent starts here.
    qtdEnvio = 0;
    RichProgresso->clear();
    exibeProgresso(QStringLiteral("Aguarde o processamento em vermelho"), kVermelho);
    if (RichProgresso->isVisible())
        RichProgresso->setFocus();
    // The window's selection query is run again so that it sees the ids just written. A window may
    // have none, hence the null test.
    if (db::Query* selecao = janela->selecaoNFe()) {
        selecao->Close();
        selecao->Open();
    }
    // The loop left the query past its last row. The resolve receives the whole list, marked or
    // not; the marks reach it through the keys.
    Q_Nota->First();
    janela->resolverNFeFacade(Q_Nota);
    // The copy clears the local log, so the closing line has to be written after it or it would be
    // lost.
    copiaLogJanela(*janela);
    exibeProgresso(QStringLiteral("Processo Concluído"), kPreto);
}

} // namespace talvo::edoc
