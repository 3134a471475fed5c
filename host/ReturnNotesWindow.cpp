#include "host/ReturnNotesWindow.h"

#include "host/Catalog.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::host {

class ReturnNotesWindow::Contexto : public plugin::ReturnNotesContext {
public:
    explicit Contexto(ReturnNotesWindow& janela) : janela_(janela) {}
    QVariant devolucaoCorrente() const override
    {
        db::Query& q = *janela_.Q_Devolucao;
        return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->Value() : QVariant();
    }
    bool confirmaImpressao() override { return janela_.PrintDialog1->Execute(); }
    double idPropriedadeRural() const override { return janela_.IdPropriedadeRural; }

private:
    ReturnNotesWindow& janela_;
};

namespace {

// The context is the window's only while one of its prints runs.
class ContextoRegistrado {
public:
    explicit ContextoRegistrado(plugin::ReturnNotesContext& contexto)
        : anterior_(plugin::hostContexts().returnNotes)
    {
        plugin::hostContexts().returnNotes = &contexto;
    }
    ~ContextoRegistrado() { plugin::hostContexts().returnNotes = anterior_; }

private:
    plugin::ReturnNotesContext* anterior_;
};

} // namespace

ReturnNotesWindow::ReturnNotesWindow(int company, QWidget* parent)
    : QWidget(parent)
    , contexto_(std::make_unique<Contexto>(*this))
{
    setObjectName(QStringLiteral("F_Devolucao_Nota_Saida"));
    setWindowTitle(QStringLiteral("Notas de Devolução"));
    Q_Devolucao = new db::Query(this);
    Q_Devolucao->setObjectName(QStringLiteral("Q_Devolucao"));
    Q_Devolucao->SetDatabase(&frame::Data_Base());
    Q_Devolucao->SQL().setLines({
        QStringLiteral("SELECT DC.ID_DEVOLUCAO_CLIENTE, NE.NOTA_ENTRADA, NE.DATA_EMISSAO, E.NOME CLIENTE,"),
        QStringLiteral("       NE.VALOR_TOTAL, DECODE(DC.SITUACAO, 'I', 'Impressa', 'C', 'Cancelada', 'Pendente') SITUACAO"),
        QStringLiteral("  FROM TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_MAT.NOTA_ENTRADA NE, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_VEN.ENTIDADE E"),
        QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE"),
        QStringLiteral("   AND E.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral("   AND NE.CODIGO_EMPRESA = :EMPRESA"),
        QStringLiteral(" ORDER BY DC.ID_DEVOLUCAO_CLIENTE"),
    });
    Q_Devolucao->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(company);
    // The value as the product's other lists show money.
    Q_Devolucao->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    Q_Devolucao->Open();
    DS_Devolucao = new dataaware::DataSource(this);
    DS_Devolucao->SetDataSet(Q_Devolucao);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Devolucao);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | dataaware::dgMultiSelect);
    DBGrid1->SetColumns({
        {QStringLiteral("ID_DEVOLUCAO_CLIENTE"), QStringLiteral("Devolução")},
        {QStringLiteral("NOTA_ENTRADA"), QStringLiteral("Nota")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão")},
        {QStringLiteral("CLIENTE"), QStringLiteral("Cliente")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor")},
        {QStringLiteral("SITUACAO"), QStringLiteral("Situação")},
    });
    RDprint1 = new textprint::TRDprint(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->OnCancel = [](QObject*) { ui::Abort(); };
    PrintDialog1 = new ui::PrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    CB_Layout = new QComboBox(this);
    CB_Layout->setObjectName(QStringLiteral("CB_Layout"));
    b_imprime_nota = new QPushButton(QStringLiteral("&Imprimir Nota"), this);
    b_imprime_nota->setObjectName(QStringLiteral("b_imprime_nota"));
    L_Resultado = new QLabel(this);
    L_Resultado->setObjectName(QStringLiteral("L_Resultado"));
    connect(b_imprime_nota, &QPushButton::clicked, this, [this] {
        ui::guarded([&] {
            const QString entrada = CB_Layout->currentData().toString();
            if (!library_ || entrada.isEmpty())
                return;
            const QString recusa = imprime(*library_, entrada.toStdString());
            L_Resultado->setText(recusa);
            Q_Devolucao->Close();
            Q_Devolucao->Open();
        });
    });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("Formulário"), this));
    botoes->addWidget(CB_Layout, 1);
    botoes->addWidget(b_imprime_nota);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);
    layout->addWidget(L_Resultado);
    resize(760, 420);
}

ReturnNotesWindow::~ReturnNotesWindow() = default;

void ReturnNotesWindow::setLibrary(plugin::PluginLibrary* library)
{
    library_ = library;
    CB_Layout->clear();
    if (!library)
        return;
    for (const std::string& e : library->exports())
        if (plugin::kindOfExport(e) == plugin::ExportKind::PrintB
            && QString::fromStdString(e).contains(QLatin1String("devolucao"), Qt::CaseInsensitive)) {
            // Each form by its plant and document, as the main window's menus name it.
            const QString nome = QString::fromStdString(e);
            const PrintPlace lugar = printPlace(nome);
            CB_Layout->addItem(lugar.plant.isEmpty() ? nome : lugar.plant + QStringLiteral(" - ") + lugar.caption, nome);
        }
}

bool ReturnNotesWindow::selecionaCorrente(int idDevolucao)
{
    for (Q_Devolucao->First(); !Q_Devolucao->Eof(); Q_Devolucao->Next())
        if (Q_Devolucao->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->AsInteger() == idDevolucao)
            return true;
    Q_Devolucao->First();
    return false;
}

QString ReturnNotesWindow::imprime(plugin::PluginLibrary& library, const std::string& entry, QList<int> devolucoes)
{
    if (devolucoes.isEmpty()) {
        for (int linha : DBGrid1->selectedRowNumbers()) {
            Q_Devolucao->SetRecNo(linha + 1);
            devolucoes << Q_Devolucao->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->AsInteger();
        }
        if (devolucoes.isEmpty() && contexto_->devolucaoCorrente().isValid())
            devolucoes << contexto_->devolucaoCorrente().toInt();
    }
    if (devolucoes.isEmpty())
        return QStringLiteral("Nenhuma nota de devolução selecionada.");
    frame::LimpaClausulaIn(0);
    for (int id : devolucoes)
        frame::InsereClausulaIn(0, id);
    ContextoRegistrado registrado(*contexto_);
    PrintArguments argumentos;
    argumentos.owner = this;
    argumentos.printer = RDprint1;
    return callPrint(library, entry, argumentos);
}

} // namespace talvo::host
