/*
 * Lets the user pick a company and one of its loads, and opens the billing windows on that load.
 * Changes run downwards: a new company reloads the loads, and a new load or a toggled check box
 * refills the shared billing context through preencheContexto. The business windows are created by
 * class name and get no load as an argument, so the context has to be filled before abre creates
 * one. Without a load the context is set to null and the three buttons are disabled.
 */
#include "host/BillingWindow.h"

#include "host/BusinessWindows.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::host {

namespace {

// Runs a query and returns its first two columns as a number and a text, so the select must list
// them in that order. At most one integer parameter is bound; an empty param means the SQL has
// none.
QList<QPair<int, QString>> linhas(const QStringList& sql, const QString& param = {}, int valor = 0)
{
    QList<QPair<int, QString>> out;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    if (!param.isEmpty())
        q.ParamByName(param)->SetValue(valor);
    q.Open();
    for (; !q.Eof(); q.Next())
        out.append({q.Fields()[0]->AsInteger(), q.Fields()[1]->AsString()});
    return out;
}

} // namespace

BillingWindow::BillingWindow(int company, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("F_Faturamento"));
    setWindowTitle(QStringLiteral("Faturamento - carga"));
    CB_Empresa = new QComboBox(this);
    CB_Empresa->setObjectName(QStringLiteral("CB_Empresa"));
    CB_Romaneio = new QComboBox(this);
    CB_Romaneio->setObjectName(QStringLiteral("CB_Romaneio"));
    CK_AdicionarBloqueado = new QCheckBox(QStringLiteral("Inclusão de notas bloqueada"), this);
    CK_AdicionarBloqueado->setObjectName(QStringLiteral("CK_AdicionarBloqueado"));
    CK_ExcluirDistribuido = new QCheckBox(QStringLiteral("Permite excluir notas de carga distribuída"), this);
    CK_ExcluirDistribuido->setObjectName(QStringLiteral("CK_ExcluirDistribuido"));
    L_Carga = new QLabel(this);
    L_Carga->setObjectName(QStringLiteral("L_Carga"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Empresa"), CB_Empresa);
    form->addRow(QStringLiteral("Carga"), CB_Romaneio);
    form->addRow(QString(), CK_AdicionarBloqueado);
    form->addRow(QString(), CK_ExcluirDistribuido);
    form->addRow(QString(), L_Carga);

    // The class name is captured by value because the click handler outlives this constructor.
    auto botao = [this](const char* nome, const QString& texto, const QString& janela) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        connect(b, &QPushButton::clicked, this, [this, janela] { abre(janela); });
        return b;
    };
    B_NotasFiscais = botao("B_NotasFiscais", QStringLiteral("&Notas fiscais"), QStringLiteral("TF_Nota_Faturada"));
    B_GerarFrete = botao("B_GerarFrete", QStringLiteral("&Gerar frete"), QStringLiteral("TF_GerarFrete"));
    B_FreteCTRC = botao("B_FreteCTRC", QStringLiteral("&Frete CTRC"), QStringLiteral("TF_Nota_Faturada_CTRC"));
    auto* botoes = new QHBoxLayout;
    for (auto* b : {B_NotasFiscais, B_GerarFrete, B_FreteCTRC})
        botoes->addWidget(b);
    botoes->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(botoes);
    layout->addStretch();

    // The companies are loaded before the signals are connected, so filling the box and selecting
    // the company do not each trigger a reload. The explicit carregaRomaneios call after the
    // connections does the first load once.
    carregaEmpresas(company);
    connect(CB_Empresa, &QComboBox::currentIndexChanged, this, [this] { carregaRomaneios(); });
    connect(CB_Romaneio, &QComboBox::currentIndexChanged, this, [this] { preencheContexto(); });
    connect(CK_AdicionarBloqueado, &QCheckBox::toggled, this, [this] { preencheContexto(); });
    connect(CK_ExcluirDistribuido, &QCheckBox::toggled, this, [this] { preencheContexto(); });
    carregaRomaneios();
    resize(520, 220);
}

void BillingWindow::carregaEmpresas(int company)
{
    const auto empresas = linhas({QStringLiteral("select codigo_empresa, razao_social from talvo_fis.empresa"),
                                  QStringLiteral(" order by codigo_empresa")});
    for (const auto& [codigo, nome] : empresas)
        CB_Empresa->addItem(QStringLiteral("%1 - %2").arg(codigo).arg(nome), codigo);
    // A company that is not in the list leaves the box on its first entry, which Qt selects when
    // an item is added to an empty box.
    const int i = CB_Empresa->findData(company);
    if (i >= 0)
        CB_Empresa->setCurrentIndex(i);
}

void BillingWindow::carregaRomaneios()
{
    // Clearing and refilling the box moves its current index, and each move would refill the
    // context for a passing selection. The signals stay blocked until the method returns, which is
    // why preencheContexto is called directly at the end.
    const QSignalBlocker bloqueio(CB_Romaneio);
    CB_Romaneio->clear();
    const auto cargas = linhas({QStringLiteral("select sequencial_romaneio, nvl(placa_veiculo, '-') from talvo_ven.romaneio"),
                                QStringLiteral(" where codigo_empresa = :empresa order by sequencial_romaneio")},
                               QStringLiteral("empresa"), CB_Empresa->currentData().toInt());
    for (const auto& [carga, placa] : cargas)
        CB_Romaneio->addItem(QStringLiteral("Carga %1 (%2)").arg(carga).arg(placa), carga);
    preencheContexto();
}

int BillingWindow::romaneio() const
{
    // An empty box has no current data, which converts to 0; preencheContexto takes 0 as no load.
    return CB_Romaneio->currentData().toInt();
}

void BillingWindow::preencheContexto()
{
    const int carga = romaneio();
    for (auto* b : {B_NotasFiscais, B_GerarFrete, B_FreteCTRC})
        b->setEnabled(carga > 0);
    if (carga <= 0) {
        L_Carga->setText(QStringLiteral("A empresa não tem cargas."));
        // Dropping the pointer keeps the load of the previously selected company from staying
        // visible to the business windows.
        plugin::hostContexts().billing = nullptr;
        return;
    }
    auto& contexto = fillBillingContext(carga);
    // The check boxes are applied after fillBillingContext, so their state prevails over whatever
    // it left in these two fields.
    contexto.adicionarBloqueado = CK_AdicionarBloqueado->isChecked() ? 1 : 0;
    contexto.permiteExcluirDistribuido = CK_ExcluirDistribuido->isChecked();
    L_Carga->setText(QStringLiteral("Carga %1, empresa %2, frete %3")
                         .arg(carga)
                         .arg(contexto.campoRomaneio(QStringLiteral("codigo_empresa")).toInt())
                         .arg(contexto.campoRomaneio(QStringLiteral("frete")).toString()));
}

QWidget* BillingWindow::abre(const QString& className)
{
    QWidget* janela = nullptr;
    ui::guarded([&] {
        // The context is filled again right before the window is created, so it starts from the
        // present selection and database values even if something changed them since the last
        // click.
        preencheContexto();
        janela = createBusinessWindow(className, nullptr);
        if (!janela)
            return;
        // The window has no parent to own it and deletes itself on closing, so a caller may use
        // the returned pointer only until then. The result is null when createBusinessWindow gives
        // no window for the class name.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
    });
    return janela;
}

} // namespace talvo::host
