#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"

#include "edoc/U_EventosNFe.h"
#include "edoc/U_eDoc.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame_windows/U_Biblioteca.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ListaNotasFiscais.h"
#include "invoice_maintenance/U_Consultar_Eventos_NFe.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "invoice_maintenance/U_HistoricoAlteracaoNFSaida.h"
#include "platform/archive/ZipWriter.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace talvo::invoice_maintenance {

TF_NotasFiscais* F_NotasFiscais = nullptr;

std::function<framework::TF_DetailGrid5*(TF_NotasFiscais*)>& FabricaNotasFiscaisDetalhe()
{
    static std::function<framework::TF_DetailGrid5*(TF_NotasFiscais*)> fabrica =
        [](TF_NotasFiscais* lista) { return new TF_NotasFiscaisDetalhe(lista); };
    return fabrica;
}

JanelasNotaFiscal JanelasPadrao()
{
    JanelasNotaFiscal janelas;
    janelas.cartasCorrecao = GerenciaCartasCorrecao;
    janelas.eventos = [](double id_nota_fiscal) {
        std::unique_ptr<TF_Consultar_Eventos_NFe> janela(F_Consultar_Eventos_NFe = new TF_Consultar_Eventos_NFe());
        janela->ConsultaEventosNFe(id_nota_fiscal);
    };
    return janelas;
}

JanelasNotaFiscal& JanelasDaNotaFiscal()
{
    static JanelasNotaFiscal janelas = JanelasPadrao();
    return janelas;
}

namespace {

// Letters each box puts under key 0, and the code its caption and colour come from.
struct Situacao {
    const char* letra;
    const char* codigoTela;
};
constexpr Situacao kSituacoes[] = {{"G", "E"}, {"I", "A"}, {"C", "C"}, {"R", "R"}};

// The key table's rows of one key, removed however the work ends.
struct ChaveTemporaria {
    int chave;
    ~ChaveTemporaria()
    {
        try {
            frame::LimpaClausulaIn(chave);
        } catch (...) {
        }
    }
};

} // namespace

TF_NotasFiscais::TF_NotasFiscais(QWidget* parent) : framework::TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_NotasFiscais"));
    SetCaption(QStringLiteral("Notas Fiscais"));

    // Adding and deleting invoices is not this window's.
    for (auto* b : {B_Novo, B_Exclui, B_Print})
        b->SetVisible(false);
    for (auto* m : {Novo1, Exclui1, Imprime1})
        m->setVisible(false);

    MainTable->SQL().setLines(SqlNotasFiscais(false));
    UPD_MainTable->ModifySQL().setLines(SqlAlteraNotaSaida());
    UPD_MainTable->InsertSQL().setLines({QStringLiteral("SELECT 1 FROM DUAL")});
    UPD_MainTable->DeleteSQL().setLines({QStringLiteral("SELECT 1 FROM DUAL")});
    MainTable->BeforeOpen = [this](db::DataSet& d) { MainTableBeforeOpen(d); };
    MainTable->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->AfterScroll = [this](db::DataSet& d) { MainTableAfterScroll(d); };

    Query1 = novaConsulta(this, "Query1", SqlNotasFiscais(true));
    semGravacao(*Query1, "UpdateSQL1");
    UpdateSQL1 = Query1->UpdateObject();
    Query1->BeforeOpen = [this](db::DataSet& d) { Query1BeforeOpen(d); };
    DataSource1 = new dataaware::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->SetDataSet(Query1);

    Q_Empresa = novaConsulta(this, "Q_Empresa", {
        "SELECT /*PRG #6751*/ E.CODIGO_EMPRESA,",
        "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,",
        "       E.UF,",
        "       E.CIDADE || ' - ' || E.UF CIDADE,",
        "       E.RAZAO_SOCIAL NOME_EMPRESA",
        "  FROM TALVO_FIS.EMPRESA E",
        " WHERE TALVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
        " ORDER BY 2",
    });
    DS_Empresa = new dataaware::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);
    Q_ParametrosNFe = novaConsulta(this, "Q_ParametrosNFe", {
        "SELECT * FROM TALVO_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
    });
    SP_DESCRICAO_SITUACAO_TELAS = new db::StoredProc(this);
    SP_DESCRICAO_SITUACAO_TELAS->setObjectName(QStringLiteral("SP_DESCRICAO_SITUACAO_TELAS"));
    SP_DESCRICAO_SITUACAO_TELAS->SetDatabase(&frame::Data_Base());
    SP_DESCRICAO_SITUACAO_TELAS->SetStoredProcName(QStringLiteral("TALVO_NFE.DESCRICAO_SITUACAO_TELAS"));
    SP_DESCRICAO_SITUACAO_TELAS->Params().CreateParam(db::ftString, QStringLiteral("SITUACAO"), db::ptInputOutput);
    SP_DESCRICAO_SITUACAO_TELAS->Params().CreateParam(db::ftString, QStringLiteral("COR_LABEL"), db::ptOutput);
    siSelecionaPasta = new ui::FolderDialog(this);
    siSelecionaPasta->setObjectName(QStringLiteral("siSelecionaPasta"));

    // Tool bar: the invoice's windows and the export, before the exit button.
    auto* barra = Template_Panel1->findChild<dataaware::TToolBar*>(QStringLiteral("Template_ToolBar1"));
    auto botao = [&](const char* nome, const char* texto, const char* dica) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(texto),
                                              QString::fromUtf8(dica), barra);
        barra->insertBefore(b, Template_Separator3);
        return b;
    };
    btnHistorico = botao("btnHistorico", "&Histórico", "Histórico de alterações da nota");
    btnCartaCorrecao = botao("btnCartaCorrecao", "&Carta Correção", "Cartas de correção da nota");
    btnEventos = botao("btnEventos", "E&ventos", "Eventos da NF-e");
    Btn_Edoc = botao("Btn_Edoc", "e&Doc", "Abrir gerenciador eDoc");
    btnXML = botao("btnXML", "XML", "Exportar o XML das notas marcadas");
    btnDanfe = botao("btnDanfe", "Danfe", "Exportar a DANFE das notas marcadas");
    btnHistorico->SetEnabled(false);
    btnCartaCorrecao->SetEnabled(false);

    // Filters.
    Panel1 = new dataaware::TPanel(QStringLiteral("Panel1"), this);
    auto* filtros = new QGridLayout(Panel1);
    filtros->setContentsMargins(8, 6, 8, 6);
    combo_empresas = new standalone_invoice::TComboEmpresas(Panel1);
    combo_empresas->setObjectName(QStringLiteral("combo_empresas"));
    combo_empresas->setMinimumWidth(320);
    VuvoduDateTimeEdit1 = new QDateEdit(Panel1);
    VuvoduDateTimeEdit1->setObjectName(QStringLiteral("VuvoduDateTimeEdit1"));
    VuvoduDateTimeEdit2 = new QDateEdit(Panel1);
    VuvoduDateTimeEdit2->setObjectName(QStringLiteral("VuvoduDateTimeEdit2"));
    for (QDateEdit* d : {VuvoduDateTimeEdit1, VuvoduDateTimeEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto caixa = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), Panel1);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    CkbEmEmissao = caixa("CkbEmEmissao", "* Em Emissão");
    CkbEmitidas = caixa("CkbEmitidas", "* Emitida");
    CkbCanceladas = caixa("CkbCanceladas", "* Cancelada");
    CkbDenegadas = caixa("CkbDenegadas", "* Denegada");
    filtros->addWidget(new QLabel(QStringLiteral("Empresa"), Panel1), 0, 0);
    filtros->addWidget(combo_empresas, 0, 1, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Período"), Panel1), 1, 0);
    filtros->addWidget(VuvoduDateTimeEdit1, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("a"), Panel1), 1, 2);
    filtros->addWidget(VuvoduDateTimeEdit2, 1, 3);
    auto* situacoes = new QGridLayout;
    const auto caixas = caixasSituacao();
    for (int i = 0; i < int(caixas.size()); ++i)
        situacoes->addWidget(caixas[std::size_t(i)], i / 2, i % 2);
    filtros->addLayout(situacoes, 0, 4, 2, 1);
    filtros->setColumnStretch(5, 1);

    // The grid: the selection box is the only column meant to change.
    gridNotas = new QWidget(this);
    gridNotas->setObjectName(QStringLiteral("gridNotas"));
    cxDBTNotas = new dataaware::TcxGridDBTableView(gridNotas);
    cxDBTNotas->setObjectName(QStringLiteral("cxDBTNotas"));
    cxDBTNotas->SetDataSource(DataSource1);
    const auto coluna = colunaSomenteLeitura;
    cxDBTNotas->SetColumns({
        colunaMarcacao("SELECAO_EDOC"),
        coluna("DESC_ORIGEM", "Origem Doc."),
        coluna("SEQUENCIAL_ROMANEIO", "Romaneio"),
        coluna("MODELO_DOCUMENTO", "Modelo"),
        coluna("ESPECIE", "Espécie"),
        coluna("SERIE", "Série"),
        coluna("NOTA_SAIDA", "Documento"),
        coluna("DESC_SITUACAO", "Situação"),
        coluna("DESC_FORMA_EMISSAO", "Modo"),
        coluna("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria"),
        coluna("CODIGO_CLIENTE_FORNECEDOR", "Destinatário"),
        coluna("NOME_CLIENTE_FORNECEDOR", "Razão Social"),
        coluna("DATA_EMISSAO", "Emissão"),
        coluna("DATA_SAIDA", "Saída"),
        coluna("VALOR_TOTAL", "Valor Total"),
        coluna("CODIGO_AGENTE", "Agente"),
        coluna("NOME_AGENTE", "Nome"),
        coluna("CCE", "CCE"),
        coluna("CRIACAO", "Criação"),
        coluna("SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"),
        coluna("ID_NOTA_FISCAL", "ID_NOTA_FISCAL"),
    });
    cxDBTNotas->Columns(19)->SetVisible(false);
    cxDBTNotas->Columns(20)->SetVisible(false);
    // By situation; within it the list's own order (the view sorts by one column).
    cxDBTNotas->SortBy(7, dataaware::soAscending);
    cxDBTNotas->SetGroupFooter({});
    auto* grade = new QVBoxLayout(gridNotas);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(cxDBTNotas);
    auto* selecionar = new QHBoxLayout;
    auto botaoSelecao = [&](const char* nome, const char* texto, const char* dica) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(texto),
                                              QString::fromUtf8(dica), gridNotas);
        selecionar->addWidget(b);
        return b;
    };
    btnSelecionarTodos = botaoSelecao("btnSelecionarTodos", "Todos", "Selecionar Todos");
    btnDesmarcarTodos = botaoSelecao("btnDesmarcarTodos", "Nenhum", "Desmarcar Todos");
    btnInverterSelecao = botaoSelecao("btnInverterSelecao", "Inverter", "Inverter Seleção");
    selecionar->addStretch(1);
    grade->addLayout(selecionar);

    auto* corpo = new QWidget(this);
    auto* colunaCorpo = new QVBoxLayout(corpo);
    colunaCorpo->setContentsMargins(4, 2, 4, 4);
    colunaCorpo->addWidget(Panel1);
    colunaCorpo->addWidget(gridNotas, 1);
    formLayout()->addWidget(corpo, 1);

    btnHistorico->OnClick = [this](QObject* s) { btnHistoricoClick(s); };
    btnCartaCorrecao->OnClick = [this](QObject* s) { btnCartaCorrecaoClick(s); };
    btnEventos->OnClick = [this](QObject* s) { btnEventosClick(s); };
    Btn_Edoc->OnClick = [this](QObject* s) { Btn_EdocClick(s); };
    btnXML->OnClick = [this](QObject* s) { btnXMLClick(s); };
    btnDanfe->OnClick = [this](QObject* s) { btnDanfeClick(s); };
    btnSelecionarTodos->OnClick = [this](QObject* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](QObject* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](QObject* s) { btnInverterSelecaoClick(s); };
    cxDBTNotas->OnDblClick = [this](QObject* s) { cxDBTNotasDblClick(s); };
    connect(VuvoduDateTimeEdit2, &QDateEdit::editingFinished, this,
            [this] { ui::guarded(this, [this] { VuvoduDateTimeEdit2Exit(VuvoduDateTimeEdit2); }); });
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(1100, 600);
}

TF_NotasFiscais::~TF_NotasFiscais()
{
    MainTable->Close();
    delete F_NotasFiscaisDetalhe;
    F_NotasFiscaisDetalhe = nullptr;
    if (F_NotasFiscais == this)
        F_NotasFiscais = nullptr;
}

std::array<QCheckBox*, 4> TF_NotasFiscais::caixasSituacao() const
{
    return {CkbEmEmissao, CkbEmitidas, CkbCanceladas, CkbDenegadas};
}

void TF_NotasFiscais::FormShow(QObject* Sender)
{
    const auto caixas = caixasSituacao();
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("SITUACAO"))
            ->SetAsString(QLatin1String(kSituacoes[i].codigoTela));
        SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("COR_LABEL"))->Clear();
        SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
        caixas[i]->setText(SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("SITUACAO"))->AsString());
        QPalette p = caixas[i]->palette();
        p.setColor(QPalette::WindowText,
                   standalone_invoice::CorDeTexto(SP_DESCRICAO_SITUACAO_TELAS->ParamByName(QStringLiteral("COR_LABEL"))->AsString()));
        caixas[i]->setPalette(p);
    }
    Q_Empresa->Close();
    Q_Empresa->Open();
    combo_empresas->carrega(*Q_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    combo_empresas->SetKeyValue(frame::EmpresaAtual());
    const QDate hoje = frame::RelogioLocal()().date();
    VuvoduDateTimeEdit1->setDate(hoje);
    VuvoduDateTimeEdit2->setDate(hoje);
    framework::TF_EntryGrid5::FormShow(Sender);
    if (!F_NotasFiscaisDetalhe && FabricaNotasFiscaisDetalhe())
        F_NotasFiscaisDetalhe = FabricaNotasFiscaisDetalhe()(this);
}

void TF_NotasFiscais::ligaFiltros(db::DataSet& DataSet)
{
    auto& q = static_cast<db::Query&>(DataSet);
    const QVariant empresa = combo_empresas->KeyValue();
    q.ParamByName(QStringLiteral("EMPRESA"))->SetDataType(db::ftFloat);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa.isNull() ? QVariant() : QVariant(empresa.toDouble()));
    q.ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(VuvoduDateTimeEdit1->date().startOfDay());
    q.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(VuvoduDateTimeEdit2->date().startOfDay());
    frame::LimpaClausulaIn(0);
    const auto caixas = caixasSituacao();
    for (std::size_t i = 0; i < caixas.size(); ++i)
        if (caixas[i]->isChecked())
            frame::InsereClausulaIn(0, QString::fromLatin1(kSituacoes[i].letra));
}

void TF_NotasFiscais::MainTableBeforeOpen(db::DataSet& DataSet)
{
    ligaFiltros(DataSet);
}

void TF_NotasFiscais::Query1BeforeOpen(db::DataSet& DataSet)
{
    ligaFiltros(DataSet);
}

void TF_NotasFiscais::MainTableAfterOpen(db::DataSet& DataSet)
{
    framework::TF_EntryGrid5::MainTableAfterOpen(DataSet);
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI", "ALIQUOTA_FRETE", "VALOR_ICMS_FRETE",
                          "DESPESAS_ACESSORIAS"})
        if (db::Field* f = DataSet.FindField(QLatin1String(c)))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    for (const char* c : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
        if (db::Field* f = DataSet.FindField(QLatin1String(c)))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.000"));
    if (db::Field* f = DataSet.FindField(QStringLiteral("CHAVE_ACESSO_NFE")))
        f->SetEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
    btnCartaCorrecao->SetEnabled(!DataSet.IsEmpty());
}

void TF_NotasFiscais::MainTableAfterScroll(db::DataSet& DataSet)
{
    if (DataSet.IsEmpty()) {
        btnHistorico->SetEnabled(false);
        return;
    }
    if (ExisteHistorico(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat())
        && DataSet.FieldByName(QStringLiteral("HISTORICO"))->AsInteger() != 1) {
        DataSet.Edit();
        DataSet.FieldByName(QStringLiteral("HISTORICO"))->SetAsInteger(1);
        DataSet.Post();
    }
    btnHistorico->SetEnabled(DataSet.FieldByName(QStringLiteral("HISTORICO"))->AsInteger() == 1);
}

void TF_NotasFiscais::B_LocalizaClick(QObject* Sender)
{
    framework::TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->Open();
    Query1->Close();
    Query1->Open();
}

void TF_NotasFiscais::VuvoduDateTimeEdit2Exit(QObject*)
{
    B_Localiza->click();
}

bool TF_NotasFiscais::localizaNotaDaGrade()
{
    if (!Query1->Active() || Query1->IsEmpty() || !MainTable->Active())
        return false;
    const QVariant nota = Query1->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value();
    return !nota.isNull() && MainTable->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
}

void TF_NotasFiscais::B_AlteraClick(QObject* Sender)
{
    framework::TF_EntryGrid5::B_AlteraClick(Sender);
    if (!F_NotasFiscaisDetalhe || !localizaNotaDaGrade())
        return;
    F_NotasFiscaisDetalhe->AlteraRegistro(MainTable);
    MainTableAfterScroll(*MainTable);
}

void TF_NotasFiscais::cxDBTNotasDblClick(QObject*)
{
    B_Altera->click();
}

void TF_NotasFiscais::btnHistoricoClick(QObject*)
{
    if (!localizaNotaDaGrade())
        return;
    auto janela = std::make_unique<TF_HistoricoAlteracaoNFSaida>(this);
    janela->SetSequencialNota(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
    janela->ShowModal();
}

void TF_NotasFiscais::btnCartaCorrecaoClick(QObject*)
{
    if (!localizaNotaDaGrade() || !JanelasDaNotaFiscal().cartasCorrecao)
        return;
    const QString mensageiro = edoc::RetornaMensageiro(combo_empresas->KeyValue().toInt());
    const qint16 quantidade = JanelasDaNotaFiscal().cartasCorrecao(
        mensageiro, MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
    try {
        MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("CCE"))->SetAsInteger(quantidade);
        MainTable->Post();
    } catch (const std::exception& e) {
        if (MainTable->State() == db::dsEdit)
            MainTable->Cancel();
        ui::MessageBox(QStringLiteral("Problemas ao atualizar a quantidade de CCe´s!\r") + QString::fromUtf8(e.what()),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    }
}

void TF_NotasFiscais::btnEventosClick(QObject*)
{
    if (!localizaNotaDaGrade() || !JanelasDaNotaFiscal().eventos)
        return;
    JanelasDaNotaFiscal().eventos(MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
}

void TF_NotasFiscais::Btn_EdocClick(QObject*)
{
    if (!localizaNotaDaGrade())
        return;
    if (MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->IsNull()) {
        ui::MessageDlg(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
                       ui::mtInformation, {ui::mbOK});
        return;
    }
    edoc::IImplementsEdoc* gerenciador = nullptr;
    edoc::AbrirGerenciadorEdoc(combo_empresas->KeyValue().toDouble(), gerenciador);
    if (gerenciador)
        gerenciador->gerenciarNFe(MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
    MainTable->Close();
    MainTable->Open();
}

void TF_NotasFiscais::btnXMLClick(QObject*)
{
    ExportarDocumentos(0);
}

void TF_NotasFiscais::btnDanfeClick(QObject*)
{
    ExportarDocumentos(1);
}

void TF_NotasFiscais::marcaTodas(const std::function<int(int valor)>& novoValor)
{
    if (!Query1->Active() || Query1->IsEmpty() || cxDBTNotas->RowCount() == 0)
        return;
    Query1->First();
    Query1->DisableControls();
    struct Reativa {
        db::Query* q;
        ~Reativa() { q->EnableControls(); }
    } reativa{Query1};
    for (int registro : cxDBTNotas->RecordsInDisplayOrder()) {
        Query1->SetRecNo(registro + 1);
        db::Field* f = Query1->FieldByName(QStringLiteral("SELECAO_EDOC"));
        Query1->Edit();
        f->SetAsInteger(novoValor(f->AsString() == QLatin1String("1") ? 1 : 0));
        Query1->Post();
    }
}

void TF_NotasFiscais::btnSelecionarTodosClick(QObject*)
{
    marcaTodas([](int) { return 1; });
}

void TF_NotasFiscais::btnDesmarcarTodosClick(QObject*)
{
    marcaTodas([](int) { return 0; });
}

void TF_NotasFiscais::btnInverterSelecaoClick(QObject*)
{
    marcaTodas([](int valor) { return valor == 1 ? 0 : 1; });
}

int TF_NotasFiscais::ContaNotasSelecionadas() const
{
    if (!Query1->Active())
        return 0;
    const int campo = Query1->FieldByName(QStringLiteral("SELECAO_EDOC"))->Index();
    int n = 0;
    for (int registro : cxDBTNotas->RecordsInDisplayOrder())
        if (Query1->rowValue(registro, campo).toString() == QLatin1String("1"))
            ++n;
    return n;
}

void TF_NotasFiscais::ExportarDocumentos(int Modo)
{
    // A box ticked in the grid counts once its row is posted.
    if (Query1->Active() && Query1->State() == db::dsEdit)
        Query1->Post();
    const int n = ContaNotasSelecionadas();
    if (n == 0) {
        ui::MessageDlg(QStringLiteral("Selecione ao menos uma nota para continuar."), ui::mtWarning, {ui::mbOK});
        return;
    }
    ChaveTemporaria chave22{22};
    frame::LimpaClausulaIn(22);
    const int selecao = Query1->FieldByName(QStringLiteral("SELECAO_EDOC"))->Index();
    const int idNota = Query1->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Index();
    for (int registro : cxDBTNotas->RecordsInDisplayOrder())
        if (Query1->rowValue(registro, selecao).toString() == QLatin1String("1"))
            frame::InsereClausulaIn(22, QVariant(Query1->rowValue(registro, idNota).toDouble()));

    siSelecionaPasta->setRoot(QString());
    if (!siSelecionaPasta->Execute())
        return;
    const QString pasta = siSelecionaPasta->Directory();

    // The kits and the DANFE template only serve the PDFs.
    std::unique_ptr<fiscalkit::KitNFe> spdNFe;
    std::unique_ptr<fiscalkit::KitNFCe> spdNFCe;
    QString modeloDanfe;
    if (Modo == 1) {
        const qint32 empresa = combo_empresas->KeyValue().toInt();
        spdNFe = edoc::CriarComponenteNFe(empresa);
        spdNFCe = edoc::CriarComponenteNFCe(empresa);
        Q_ParametrosNFe->Close();
        Q_ParametrosNFe->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresa);
        Q_ParametrosNFe->Open();
        modeloDanfe = Q_ParametrosNFe->FieldByName(QStringLiteral("ARQUIVO_RTM"))->AsString();
        if (Q_ParametrosNFe->FieldByName(QStringLiteral("ARQUIVO_RTM"))->IsNull())
            modeloDanfe = spdNFe->DiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm");
    }

    const int registro = Query1->RecNo();
    struct Volta {
        db::Query* q;
        int registro;
        ~Volta()
        {
            if (q->Active() && registro > 0)
                q->SetRecNo(registro);
        }
    } volta{Query1, registro};

    std::optional<archive::ZipWriter> zip;
    if (n > 1)
        zip.emplace(pasta + QStringLiteral("/ArquivosCompactados - ") + (Modo == 1 ? QStringLiteral("Danfe")
                                                                                     : QStringLiteral("XML"))
                    + QStringLiteral(".zip"));
    const QString destino = n > 1 ? PastaTemporaria() : pasta;
    if (destino.isEmpty())
        throw std::runtime_error("Não foi possível criar a pasta temporária do usuário.");
    for (const DocumentoExportado& d : DocumentosExportacao()) {
        const QString arquivo = destino + u'/' + d.chave_acesso + (Modo == 1 ? QStringLiteral(".pdf") : QStringLiteral(".xml"));
        if (Modo == 0) {
            GravaXmlDocumento(arquivo, d.xml);
        } else {
            try {
                if (d.tipo_componente != 0)
                    spdNFCe->ExportarDanfce(QStringLiteral("1"), d.xml,
                                            spdNFCe->DiretorioTemplates() + QStringLiteral("Danfce/retrato.rtm"), 1,
                                            arquivo);
                else
                    spdNFe->ExportarDanfe(QStringLiteral("1"), d.xml, modeloDanfe, 1, arquivo, false);
            } catch (const std::exception& e) {
                throw std::runtime_error((QStringLiteral(" Falha ao obter a DANFE da NFe!\r") + QString::fromUtf8(e.what()))
                                             .toStdString());
            }
        }
        if (zip)
            zip->addFile(arquivo);
    }
    ui::MessageDlg(Modo == 1 ? QStringLiteral("Danfe(s) exportado(s) com sucesso!")
                             : QStringLiteral("XML(s) exportado(s) com sucesso!"),
                   ui::mtInformation, {ui::mbOK});
}

void AbreNotasFiscais(bool modal)
{
    F_NotasFiscais = new TF_NotasFiscais();
    frame::AbreNotaAvulsa(F_NotasFiscais, modal);
}

} // namespace talvo::invoice_maintenance
