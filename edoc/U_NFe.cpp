#include "edoc/U_NFe.h"

#include "edoc/U_NFe_Banco.h"
#include "edoc/U_NFe_Danfe.h"
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace talvo::edoc {

TF_NFe* F_NFe = nullptr;

namespace {
const QChar CR = QChar(13);
}

TF_NFe_Msg::TF_NFe_Msg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Atenção"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* icone = new QLabel;
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    topo->addWidget(icone);
    topo->addWidget(new QLabel(QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:")), 1);
    layout->addLayout(topo);
    grid = new QTableWidget(0, 3);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grid, 1);
    auto* botoes = new QHBoxLayout;
    btnDica = new QPushButton(QStringLiteral("Dica >>"));
    btnOK = new QPushButton(QStringLiteral("OK"));
    botoes->addWidget(btnDica);
    botoes->addStretch();
    botoes->addWidget(btnOK);
    layout->addLayout(botoes);
    painelDica = new QGroupBox(QStringLiteral("Dica"));
    auto* dicaLayout = new QVBoxLayout(painelDica);
    auto* memo = new QPlainTextEdit;
    memo->setReadOnly(true);
    memo->setPlainText(QStringList{
        QStringLiteral("Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal "),
        QStringLiteral("Eletrônica, por favor, verifique as seguintes situações:"), QString(),
        QStringLiteral("- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP "),
        QStringLiteral("cadastrado no sistema;"), QString(),
        QStringLiteral("- No cadastro de CEP verifique se o campo Cidade está preenchido;")}.join(u'\n'));
    dicaLayout->addWidget(memo);
    layout->addWidget(painelDica);
    connect(btnDica, &QPushButton::clicked, this, [this] { alternaDica(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 233);
}

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, qint16 mtx_linha)
{
    grid->setRowCount(mtx_linha);
    grid->setColumnWidth(0, 100);
    grid->setColumnWidth(1, 60);
    grid->setColumnWidth(2, 326);
    for (int i = 1; i <= mtx_linha && i < int(mtx_nota.size()); ++i)
        for (int c = 0; c < 3; ++c)
            grid->setItem(i - 1, c, new QTableWidgetItem(mtx_nota[i][c + 1]));
}

void TF_NFe_Msg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    btnDica->setFocus();
    painelDica->hide();
    resize(width(), 233);
}

void TF_NFe_Msg::alternaDica()
{
    const bool mostrar = painelDica->isHidden();
    painelDica->setVisible(mostrar);
    btnDica->setText(mostrar ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    resize(width(), mostrar ? 370 : 233);
}

TF_NFe::TF_NFe(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , fonte(std::make_unique<FonteNFeBanco>())
    , abridorUrl([](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); })
{
    setWindowTitle(QStringLiteral(" Nota Fiscal Eletrônica"));
    auto* layout = new QVBoxLayout(this);
    lblBuscandoNFs = new QLabel;
    lblMontandoNFe = new QLabel(QStringLiteral("Montando estrutura do arquivo NFe"));
    lblGravandoNFe = new QLabel(QStringLiteral("Gravando arquivo NFe"));
    GaugeProgressao = new QProgressBar;
    for (QWidget* w : std::initializer_list<QWidget*>{lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe, GaugeProgressao})
        layout->addWidget(w);
    lblBuscandoNFs->hide();
    lblMontandoNFe->hide();
    lblGravandoNFe->hide();
    resize(360, 140);
}

TF_NFe::~TF_NFe()
{
    if (F_NFe == this)
        F_NFe = nullptr;
}

void TF_NFe::negrito(QLabel* label, bool ligado)
{
    QFont f = label->font();
    f.setBold(ligado);
    label->setFont(f);
    if (ligado)
        label->show();
    QApplication::processEvents();
}

void TF_NFe::gerarNFe(TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    const bool interativo = funcaoEmissor == 1;
    GaugeProgressao->setMaximum(count);
    GaugeProgressao->setValue(0);
    lblBuscandoNFs->setText(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                      : QStringLiteral("Buscando dados das Notas Fiscais"));
    lblBuscandoNFs->hide();
    lblMontandoNFe->hide();
    lblGravandoNFe->hide();

    QList<qint64> notas;
    for (int i = 0; i < count && i < int(nronf.size()); ++i)
        notas << nronf[i];
    negrito(lblBuscandoNFs, true);
    const ParametrosNFe par = fonte->parametros();
    const ResultadoExportacaoNFe r = ExportaNFe(*fonte, notas, tpnf, nfini, [this, interativo](int feitas) {
        if (feitas == 1) {
            if (interativo && isHidden())
                show();
            negrito(lblBuscandoNFs, false);
            negrito(lblMontandoNFe, true);
        }
        GaugeProgressao->setValue(feitas);
    });
    negrito(lblMontandoNFe, false);
    if (!r.nomeArquivo.isEmpty()) {
        negrito(lblGravandoNFe, true);
        ui::MessageDlg(QStringLiteral("Arquivo ") + r.nomeArquivo + QStringLiteral(" gerado com sucesso!") + CR
                           + QStringLiteral("Salvo em: ") + par.pastaDestino,
                       ui::mtInformation, {ui::mbOK});
        negrito(lblGravandoNFe, false);
    }

    if (!r.semArquivo.isEmpty()) {
        TMnota matriz{};
        qint16 linhas = 0;
        for (const NotaSemArquivo& n : r.semArquivo) {
            if (linhas + 1 >= int(matriz.size()))
                break;
            ++linhas;
            // A note the layout refused names the situation beside its recipient.
            const QString destino = n.motivo.isEmpty() ? n.nota.destinatario : n.nota.destinatario + QStringLiteral(" - ") + n.motivo;
            matriz[linhas] = {n.nota.sequencia, n.nota.nota, n.nota.serie, destino};
        }
        TF_NFe_Msg msg(this);
        msg.preencher_grid(matriz, linhas);
        ui::runModal(msg);
    }
    close();

    bool danfeComNotas = false;
    if (interativo && par.imprimeDanfe == 1) {
        DadosDanfeNFe dados;
        fonte->leDanfe(dados);
        danfeComNotas = !dados.vazio();
        // The logo is read once per window, the first time the report shows it.
        if (!logoCarregado_) {
            logo_ = fonte->logotipo();
            logoCarregado_ = true;
        }
        Relatorio = RelatorioDanfeConferencia(dados, logo_);
        if (danfeComNotas)
            Relatorio->print();
        Relatorio.reset();
    }
    if (interativo && par.tipoEmissor == 1 && par.imprimeDanfe == 1 && danfeComNotas) {
        if (ui::MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!") + CR + QStringLiteral("Deseja transmití-la(s)?"),
                           ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes) {
            // A good address the desktop cannot open (no browser) is not a fault of the parameters.
            const QString url = UrlEmissorWebNFe(par.ip, par.porta);
            if (url.isEmpty())
                ui::MessageDlg(QStringLiteral("Endereço do emissor de NF-e inválido nos parâmetros: ") + par.ip + u':' + par.porta,
                               ui::mtWarning, {ui::mbOK});
            else if (!AbreEmissorWebNFe(par, abridorUrl))
                ui::MessageDlg(QStringLiteral("Não foi possível abrir o emissor de NF-e: ") + url, ui::mtWarning, {ui::mbOK});
        }
    }
    fonte->limpaChave(2);
}

} // namespace talvo::edoc
