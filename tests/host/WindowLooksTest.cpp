// What a clerk reads in the windows the host opens over the demo, on a laptop's 1366 x 768
// screen: labels whole and apart, grids under their own column titles and wide enough for
// their last column, amounts in the money format, looked-up names that take no typing.

#include "host/BusinessWindows.h"
#include "host/Host.h"

#include "platform/dataaware/DBGrid.h"
#include "tests/host/Recorder.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;

namespace {

host::HostOptions options()
{
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_window_looks");
    return o;
}

using test::Recorder;

class WindowLooks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { host_ = std::make_unique<host::Host>(options()); }
    static void TearDownTestSuite()
    {
        host::releaseBusinessWindows();
        host_->unloadAll();
        host_.reset();
    }

    void SetUp() override { host_->writeHandOver(); }

    // The window as the host opens it, shown at its own size on the screen.
    std::unique_ptr<QWidget> open(const char* name)
    {
        std::unique_ptr<QWidget> w(host::createBusinessWindow(QString::fromLatin1(name), host_->connection()));
        if (w) {
            w->show();
            QApplication::processEvents();
            QApplication::processEvents();
        }
        return w;
    }

    // The window goes as a person closes it, having reported no error.
    static void close(std::unique_ptr<QWidget>& w, const Recorder& rec)
    {
        EXPECT_EQ(rec.errors, QStringList());
        // hidden before it goes, so the focus leaves its fields while the window stands
        w->hide();
        QApplication::processEvents();
        w.reset();
        QApplication::processEvents();
        host::releaseBusinessWindows();
    }

    void run(const std::string& sql) { host_->connection()->executeScript(sql); }

    static std::unique_ptr<host::Host> host_;
};

std::unique_ptr<host::Host> WindowLooks::host_;

} // namespace

// Note 600 of the native company, cancelled: the note's labels and those of its cancellation
// group each show their text whole, and none lies over another (the cancellation protocol
// and "Feito por" among them).
TEST_F(WindowLooks, TheNativeWindowShowsACancelledNotesLabelsWholeAndApart)
{
    Recorder rec;
    run("UPDATE talvo_nfe.nota_fiscal SET situacao = 'C', numero_protocolo_cancelamento = '150260000099123', "
        "data_cancelamento = SYSDATE, usuario_cancelamento = 'DEMO' WHERE id_nota_fiscal = 600;");
    auto janela = open("TF_eDoc_Nativo");
    ASSERT_NE(janela, nullptr);
    auto* aba = janela->findChild<QWidget*>(QStringLiteral("TabSheetNFe"));
    auto* grupo = janela->findChild<QGroupBox*>(QStringLiteral("GroupCancelamento"));
    ASSERT_NE(aba, nullptr);
    ASSERT_NE(grupo, nullptr);
    EXPECT_TRUE(grupo->isVisible());
    auto* protocolo = janela->findChild<QLabel*>(QStringLiteral("DBText_PROTOCOLO_CANCELAMENTO"));
    auto* usuario = janela->findChild<QLabel*>(QStringLiteral("DBText_USUARIO_CANCELAMENTO"));
    ASSERT_NE(protocolo, nullptr);
    ASSERT_NE(usuario, nullptr);
    EXPECT_EQ(protocolo->text().left(18).toStdString(), "150260000099123 - ");
    EXPECT_EQ(usuario->text().toStdString(), "DEMO");

    const QStringList faltas = test::labelFaults(aba, janela.get());
    EXPECT_EQ(faltas.join(u'\n').toStdString(), "");
    // and the window still fits the screen
    const QRect tela = janela->screen()->availableGeometry();
    EXPECT_LE(janela->frameGeometry().height(), tela.height());
    close(janela, rec);
    run("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A', numero_protocolo_cancelamento = NULL, "
        "data_cancelamento = NULL, usuario_cancelamento = NULL WHERE id_nota_fiscal = 600;");
}

// The payable title editor's modality tab lists its rows under the modality's own titles.
TEST_F(WindowLooks, ThePayableModalityGridShowsItsColumnTitles)
{
    Recorder rec;
    auto janela = open("TF_Titulo_Pagar_Detalhe");
    ASSERT_NE(janela, nullptr);
    auto* paginas = janela->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* grade = janela->findChild<dataaware::TDBGrid*>(QStringLiteral("DBGrid3"));
    ASSERT_NE(paginas, nullptr);
    ASSERT_NE(grade, nullptr);
    paginas->setCurrentWidget(janela->findChild<QWidget*>(QStringLiteral("TabSheet4")));
    QApplication::processEvents();
    QStringList titulos;
    for (int c = 0; c < grade->QAbstractItemView::model()->columnCount(); ++c)
        if (!grade->isColumnHidden(c))
            titulos << grade->QAbstractItemView::model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos.join(u'|').toStdString(), "Modalidade|Descrição|Banco|Valor|Favorecido|Agência|Conta");
    close(janela, rec);
}

// The bank receipt of the demo titles 102 and 104, as the settlement window opens it: every
// column shows whole, "Líquido" the last, its title and its amounts.
TEST_F(WindowLooks, TheBankReceiptShowsItsNetColumnWhole)
{
    Recorder rec;
    auto janela = open("TF_Recebimento_Titulo_Banco");
    ASSERT_NE(janela, nullptr);
    auto* grade = janela->findChild<dataaware::TDBGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grade, nullptr);
    QAbstractItemModel* m = grade->QAbstractItemView::model();
    ASSERT_GT(m->rowCount(), 0);
    const int ultima = m->columnCount() - 1;
    EXPECT_EQ(m->headerData(ultima, Qt::Horizontal).toString().toStdString(), "Líquido");
    QStringList faltas;
    const int vista = grade->viewport()->width();
    for (int c = 0; c <= ultima; ++c) {
        const int fim = grade->columnViewportPosition(c) + grade->columnWidth(c);
        if (grade->columnViewportPosition(c) < 0 || fim > vista)
            faltas << QStringLiteral("\"%1\" ends at %2 of %3").arg(m->headerData(c, Qt::Horizontal).toString()).arg(fim).arg(vista);
    }
    const QFontMetrics fm(grade->font());
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString valor = m->index(r, ultima).data().toString();
        if (fm.horizontalAdvance(valor) > grade->columnWidth(ultima))
            faltas << QStringLiteral("%1 wider than its column").arg(valor);
    }
    EXPECT_EQ(faltas.join(u'\n').toStdString(), "");
    EXPECT_LE(janela->frameGeometry().width(), janela->screen()->availableGeometry().width());
    close(janela, rec);
}

// The stand-alone note's item 1140 (500 kg at 2,00, ICMS 12 % on a base reduced by 20 %): its
// tax page shows each amount and rate in the mask the item list gives it.
TEST_F(WindowLooks, TheStandaloneItemShowsItsTaxesInTheirMasks)
{
    Recorder rec;
    auto janela = open("TF_Nota_Avulsa_Detalhe_Item.ICMS");
    ASSERT_NE(janela, nullptr);
    const struct {
        const char* pagina;
        const char* edit;
        const char* texto;
    } casos[] = {
        {"tsICMSItem", "DBEditValorICMS", "96,00"}, // "Valor Imposto"
        {"tsICMSItem", "DBEdit51", "800,00"},       // "Base Cálculo"
        {"tsICMSItem", "DBEdit6", "12,0000"},       // "Alíquota"
        {"tsICMSItem", "DBEdit5", "20,0000"},       // "Redução Base"
        {"tsIPIItem", "DBEdit13", "0,00"},          // "Valor IPI"
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.edit);
        auto* pagina = janela->findChild<QWidget*>(QString::fromLatin1(c.pagina));
        ASSERT_NE(pagina, nullptr);
        auto* e = pagina->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().toStdString(), c.texto);
    }
    close(janela, rec);
}

// Names the invoiced-note editors look up (customer, category, carrier, nature of the taxes,
// the item's product) and the amounts they compute show in fields that take no typing.
TEST_F(WindowLooks, TheInvoicedNoteEditorsLookedUpNamesTakeNoTyping)
{
    const struct {
        const char* janela;
        const char* edit;
    } casos[] = {
        {"TF_Faturamento_Nota_Saida", "DBEdit8"},
        {"TF_Faturamento_Nota_Saida", "DBEdit9"},
        {"TF_Faturamento_Nota_Saida", "DBEdit13"},
        {"TF_Faturamento_Nota_Saida", "DBEditNatureza"},
        {"TF_Faturamento_Nota_Saida", "DBEditDescricaoNatureza"},
        {"TF_Faturamento_Nota_Saida_Item", "DBEditDescricao"},
        {"TF_Faturamento_Nota_Saida_Item", "DBEditValorTotal"},
        {"TF_Faturamento_Nota_Saida_Item", "DBEditPauta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + c.edit);
        Recorder rec;
        auto janela = open(c.janela);
        ASSERT_NE(janela, nullptr);
        auto* e = janela->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_NE(e, nullptr);
        const QString antes = e->text();
        for (const QChar letra : QStringLiteral("XYZ")) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_X + (letra.unicode() - u'X'), Qt::NoModifier, letra);
            QApplication::sendEvent(e, &tecla);
        }
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_EQ(e->text().toStdString(), antes.toStdString());
        close(janela, rec);
    }
}
