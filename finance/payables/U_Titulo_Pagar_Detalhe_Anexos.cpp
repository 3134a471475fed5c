#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "finance/payables/AnexoTemporario.h"
#include "finance/payables/DetalheApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

[[noreturn]] void recusa(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtError, {ui::mbOK});
    throw ui::SilentAbort();
}

} // namespace

QString AbreAnexo(const QString& origem, const QString& sql, const QString& parametro, const QVariant& id)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    q.ParamByName(parametro)->SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return QString();
    const QString caminho = GravaAnexoTemporario(origem, qlonglong(id.toDouble()),
                                                 q.FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString(),
                                                 q.FieldByName(QStringLiteral("ARQUIVO"))->AsBytes());
    frame::AbreArquivo(caminho);
    return caminho;
}

// ---- the attachment window ----

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe* editor)
    : framework::TF_DetailGrid5(nullptr), editor_(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    SetCaption(QStringLiteral("Título Pagar Detalhe Anexos"));
    dataaware::DataSource* ds = editor->DS_TituloPagarAnexos;
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    edtArquivo = texto(corpo, "edtArquivo", ds, "NOME_ARQUIVO");
    edtArquivo->setFocusPolicy(Qt::StrongFocus);
    QPalette p = edtArquivo->palette();
    p.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    edtArquivo->setPalette(p);
    B_Anexo = new dataaware::TSpeedButton(QStringLiteral("B_Anexo"), QStringLiteral("..."), QString(), corpo);
    edtDescricao = new dataaware::TDBMemo(corpo);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(ds);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    OpenDialogAnexo = new ui::FileDialog(ui::FileRequest::Open, this);
    OpenDialogAnexo->setObjectName(QStringLiteral("OpenDialogAnexo"));
    OpenDialogAnexo->setFilter(QStringLiteral("*.*"));
    g->addWidget(new QLabel(QStringLiteral("Arquivo"), corpo), 0, 0);
    g->addWidget(edtArquivo, 0, 1);
    g->addWidget(B_Anexo, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), corpo), 1, 0, Qt::AlignTop);
    g->addWidget(edtDescricao, 1, 1, 1, 2);
    formLayout()->addWidget(corpo, 1);
    B_Anexo->OnClick = [this](QObject* s) { B_AnexoClick(s); };
    f3(*edtArquivo, B_Anexo);
    // The description holds at most 250 characters.
    connect(edtDescricao, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = edtDescricao->toPlainText();
        if (t.size() > 250) {
            edtDescricao->setPlainText(t.left(250));
            edtDescricao->moveCursor(QTextCursor::End);
        }
    });
    resize(520, 240);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(QObject* Sender)
{
    arquivoAnexado.clear();
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(QObject*)
{
    if (!OpenDialogAnexo->Execute())
        return;
    arquivoAnexado = OpenDialogAnexo->FileName();
    edtDescricao->setFocus(Qt::OtherFocusReason);
    db::Query* q = editor_->Q_TituloPagarAnexos;
    if (!editando(q))
        q->Edit();
    q->FieldByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(QFileInfo(arquivoAnexado).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(QObject* Sender)
{
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_NovoClick(Sender);
}

// ---- the entry invoice's attachments ----

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent)
    : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    B_Sair->setToolTip(QStringLiteral("Sair da Tela"));
    const QString titulo = QStringLiteral(
        "SELECT 'T' TIPO, 'Título' || ' - ' || TP.NUMERO_TITULO ORIGEM, TPA.DESCRICAO, TPA.NOME_ARQUIVO, "
        "NULL ID_NOTA_ENTRADA_ANEXOS, NULL SEQUENCIAL_NOTA_ENTRADA, TPA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO");
    Q_NotaEntradaAnexos = novaConsulta(
        this, "Q_NotaEntradaAnexos",
        {QStringLiteral("SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, NEA.DESCRICAO, NEA.NOME_ARQUIVO, "
                        "NEA.ID_NOTA_ENTRADA_ANEXOS, NEA.SEQUENCIAL_NOTA_ENTRADA, NEA.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO"),
         QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS NEA"),
         QStringLiteral(" WHERE NEA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("UNION ALL"),
         titulo,
         QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   AND TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA VN"),
         QStringLiteral("                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP"),
         QStringLiteral("                    WHERE AFP.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)"),
         QStringLiteral("UNION ALL"),
         titulo,
         QStringLiteral("  FROM TALVO_MAT.VENCIMENTOS_NOTA VN, TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   AND TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("UNION ALL"),
         titulo,
         QStringLiteral("  FROM TALVO_PEC.ACERTO A, TALVO_PEC.ACERTO_NOTA_FISCAL ANF, TALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP,"),
         QStringLiteral("       TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   AND A.ID_ACERTO = ANF.ID_ACERTO"),
         QStringLiteral("   AND AFP.ID_ACERTO = A.ID_ACERTO"),
         QStringLiteral("   AND TP.SEQUENCIAL_TITULO_PAGAR = AFP.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR")});
    DS_NotaEntradaAnexos = new dataaware::DataSource(this);
    DS_NotaEntradaAnexos->setObjectName(QStringLiteral("DS_NotaEntradaAnexos"));
    DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
    cxGridAnexos = new dataaware::TcxGrid(this);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetDataSource(DS_NotaEntradaAnexos);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->SetColumns({{QStringLiteral("ORIGEM"), QStringLiteral("Origem")},
                              {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                              {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")}});
    cxGridAnexos->horizontalHeader()->setStretchLastSection(true);
    cxGridAnexos->OnCellClick = [this](QObject* s) {
        if (cxGridAnexos->SelectedIndex() == 2)
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    formLayout()->addWidget(cxGridAnexos, 1);
    resize(640, 320);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    db::Query* q = Q_NotaEntradaAnexos;
    if (!q->Active() || q->IsEmpty())
        return;
    const QVariant id = q->FieldByName(QStringLiteral("ID_ANEXO"))->Value();
    if (q->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("N"))
        AbreAnexo(QStringLiteral("nota"),
                  QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM TALVO_MAT.NOTA_ENTRADA_ANEXOS WHERE "
                                 "ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO"),
                  QStringLiteral("ID_ANEXO"), id);
    else
        AbreAnexo(QStringLiteral("titulo"),
                  QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM TALVO_FIN.TITULO_PAGAR_ANEXOS WHERE "
                                 "ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO"),
                  QStringLiteral("ID_ANEXO"), id);
}

// ---- the editor's attachment tab ----

void TF_Titulo_Pagar_Detalhe::criaControlesAnexos()
{
    Q_TituloPagarAnexos->SQL().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ TPA.ID_TITULO_PAGAR_ANEXOS, TPA.SEQUENCIAL_TITULO_PAGAR, TPA.DESCRICAO,"),
         QStringLiteral("       TPA.NOME_ARQUIVO"),
         QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR_ANEXOS TPA"),
         QStringLiteral(" WHERE TPA.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    UPD_TituloPagarAnexos = new db::UpdateSQL(this);
    UPD_TituloPagarAnexos->setObjectName(QStringLiteral("UPD_TituloPagarAnexos"));
    UPD_TituloPagarAnexos->InsertSQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,"),
         QStringLiteral("  DESCRICAO, NOME_ARQUIVO)"),
         QStringLiteral("VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)")});
    UPD_TituloPagarAnexos->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,"),
         QStringLiteral("  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO,"),
         QStringLiteral("  NOME_ARQUIVO = :NOME_ARQUIVO"),
         QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")});
    UPD_TituloPagarAnexos->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIN.TITULO_PAGAR_ANEXOS"),
         QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")});
    Q_TituloPagarAnexos->SetUpdateObject(UPD_TituloPagarAnexos);
    Q_TituloPagarAnexos->AfterOpen = [this](db::DataSet&) { Q_TituloPagarAnexosAfterOpen(); };
    Q_TituloPagarAnexos->AfterInsert = [this](db::DataSet&) { Q_TituloPagarAnexosAfterInsert(); };
    Q_TituloPagarAnexos->BeforePost = [this](db::DataSet&) { Q_TituloPagarAnexosBeforePost(); };
    Q_TituloPagarAnexos->AfterPost = [this](db::DataSet&) { Q_TituloPagarAnexosAfterPost(); };

    DS_TituloPagarAnexos = new dataaware::DataSource(this);
    DS_TituloPagarAnexos->setObjectName(QStringLiteral("DS_TituloPagarAnexos"));
    DS_TituloPagarAnexos->SetDataSet(Q_TituloPagarAnexos);
    cxGridAnexos->SetDataSource(DS_TituloPagarAnexos);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->SetColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                              {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo")}});
    cxGridAnexos->horizontalHeader()->setStretchLastSection(true);
    cxGridAnexos->OnCellClick = [this](QObject* s) {
        if (cxGridAnexos->SelectedIndex() == 1)
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    cxGridAnexos->OnDblClick = [this](QObject* s) { cxGridAnexosDBTVDblClick(s); };
    auto botao = [this](const char* nome, const QString& texto, const QString& dica) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), texto, dica, tabAnexos);
    };
    B_AdicionaAnexos = botao("B_AdicionaAnexos", QStringLiteral("&Adiciona"), QStringLiteral("Adiciona Anexo"));
    B_ModificaAnexos = botao("B_ModificaAnexos", QStringLiteral("&Modifica"), QStringLiteral("Modifica Anexo"));
    B_ExcluiAnexos = botao("B_ExcluiAnexos", QStringLiteral("E&xclui   "), QStringLiteral("Exclui Anexo"));
    B_AdicionaAnexos->OnClick = [this](QObject* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](QObject* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](QObject* s) { B_ExcluiAnexosClick(s); };
    PopupMenu7 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu7"), this);
    MenuItem4 = PopupMenu7->add(
        new dataaware::TMenuItem(QStringLiteral("MenuItem4"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), this));
    MenuItem5 = PopupMenu7->add(new dataaware::TMenuItem(QStringLiteral("MenuItem5"), QStringLiteral("&Modifica"),
                                                         QKeySequence(Qt::ALT | Qt::Key_Return), this));
    MenuItem7 = PopupMenu7->add(new dataaware::TMenuItem(QStringLiteral("MenuItem7"), QStringLiteral("&Exclui"),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    MenuItem4->OnClick = [this](QObject* s) { B_AdicionaAnexosClick(s); };
    MenuItem5->OnClick = [this](QObject* s) { B_ModificaAnexosClick(s); };
    MenuItem7->OnClick = [this](QObject* s) { B_ExcluiAnexosClick(s); };
    SetControlPopupMenu(cxGridAnexos, PopupMenu7);
    auto* l = new QVBoxLayout(tabAnexos);
    auto* h = new QHBoxLayout;
    for (QWidget* b : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos})
        h->addWidget(b);
    h->addStretch();
    l->addLayout(h);
    l->addWidget(cxGridAnexos, 1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == tabAnexos)
            tabAnexosShow();
    });
    B_AnexosNotaEntrada->OnClick = [this](QObject* s) { B_AnexosNotaEntradaClick(s); };
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow()
{
    const bool linhas = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    B_AdicionaAnexos->SetEnabled(true);
    MenuItem4->SetEnabled(true);
    for (dataaware::TSpeedButton* b : {B_ModificaAnexos, B_ExcluiAnexos})
        b->SetEnabled(linhas);
    for (dataaware::TMenuItem* m : {MenuItem5, MenuItem7})
        m->SetEnabled(linhas);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen()
{
    const bool linhas = !Q_TituloPagarAnexos->IsEmpty();
    B_ModificaAnexos->SetEnabled(linhas);
    B_ExcluiAnexos->SetEnabled(linhas);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert()
{
    db::Query* a = Q_TituloPagarAnexos;
    a->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_TITULO_PAGAR_ANEXOS"))));
    a->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost()
{
    db::Query* a = Q_TituloPagarAnexos;
    if (a->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString().isEmpty())
        recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    if (a->FieldByName(QStringLiteral("DESCRICAO"))->AsString().isEmpty())
        recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost()
{
    db::Query* a = Q_TituloPagarAnexos;
    a->ApplyUpdates();
    QString& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
    // The cache is cleared only once the file is stored too: a failure leaves the row
    // pending, so the save's rollback and a new attempt write it again.
    if (arquivo.isEmpty()) {
        a->CommitUpdates();
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível ler o arquivo " + arquivo.toStdString());
    db::Query u;
    u.SetDatabase(&frame::Data_Base());
    u.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR_ANEXOS"), QStringLiteral("   SET ARQUIVO = :ARQUIVO"),
                      QStringLiteral("WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")});
    u.ParamByName(QStringLiteral("ARQUIVO"))->SetAsBlob(f.readAll());
    u.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        ->SetValue(a->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->Value());
    u.ExecSQL();
    a->CommitUpdates();
    arquivo.clear();
}

// A title not stored yet is saved before its attachments refer to it.
void TF_Titulo_Pagar_Detalhe::gravaTituloParaAnexo()
{
    db::Query* t = MainTable;
    if (t->State() != db::dsInsert)
        return;
    if (ModoDevolucao()) {
        Gravar(MainTable);
    } else {
        Grava();
        if (!editando(t))
            t->Edit();
    }
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(QObject*)
{
    if (!B_AdicionaAnexos->isEnabled())
        return;
    db::Query* t = MainTable;
    if (editando(t)) {
        gravaTituloParaAnexo();
        if (ModoDevolucao()) {
            F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
            Q_TituloPagarAnexos->Insert();
            F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
        } else {
            F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
        }
    }
    if (!editando(t))
        t->Edit();
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(QObject*)
{
    if (!B_ModificaAnexos->isEnabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    db::Query* t = MainTable;
    if (t->State() == db::dsInsert) {
        gravaTituloParaAnexo();
        if (!editando(t))
            t->Edit();
    }
    if (ModoDevolucao()) {
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
        Q_TituloPagarAnexos->Edit();
        F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(QObject*)
{
    if (!B_ExcluiAnexos->isEnabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    if (ModoDevolucao()) {
        Q_TituloPagarAnexos->Delete();
        Q_TituloPagarAnexos->ApplyUpdates();
        Q_TituloPagarAnexos->CommitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    }
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVDblClick(QObject* Sender)
{
    B_ModificaAnexosClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty())
        return;
    AbreAnexo(QStringLiteral("titulo"),
              QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM TALVO_FIN.TITULO_PAGAR_ANEXOS WHERE "
                             "ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"),
              QStringLiteral("ID_TITULO_PAGAR_ANEXOS"),
              Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))->Value());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(QObject*)
{
    if (!B_AnexosNotaEntrada->isEnabled() || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada janela;
    janela.Q_NotaEntradaAnexos->Close();
    janela.Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    janela.Q_NotaEntradaAnexos->Open();
    if (janela.Q_NotaEntradaAnexos->IsEmpty())
        ui::MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), ui::mtWarning, {ui::mbOK});
    else
        janela.ShowModal();
}

} // namespace talvo::finance::payables
