// Unhandled exceptions reach the error window in the database's words; errors of the
// online accounting step list the inconsistencies instead; a silent abort shows nothing.

#include "tests/frame/FrameFixture.h"

#include "frame_windows/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/U_RotinasBanco.h"

#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"
#include "platform/oracle/Registry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

namespace talvo::frame::test {
namespace {

using ErrorWindow = FrameFixture;

// A handler of some window: it runs one statement and lets its error out.
void handlerRuns(const QString& sql)
{
    ui::guarded([&] {
        db::Query q;
        q.SetDatabase(&Data_Base());
        q.SQL().Add(sql);
        q.ExecSQL();
    });
}

TEST_F(ErrorWindow, AnUnhandledErrorIsShownInTheDatabasesWords)
{
    oracle::Registry::instance().addProcedure("TALVO_MAT.PKG_TESTE.IMPRIME", [](oracle::CallContext&, QVariantList&) {
        throw oracle::makeError(20010, "Nota fiscal já impressa");
    });
    struct Case {
        const char* what;
        std::function<void()> work;
        QString shown;
        QString technical;
    } cases[] = {
        {"application error",
         [] { handlerRuns("BEGIN TALVO_MAT.PKG_TESTE.IMPRIME; END;"); },
         "Nota fiscal já impressa", "ORA-20010: Nota fiscal já impressa"},
        {"known server error",
         [] { handlerRuns("DELETE talvo_mat.nao_existe"); },
         "Tabela ou visão inexistente.", "ORA-00942: table or view does not exist"},
        {"an error of the program itself",
         [] { ui::guarded([] { InsereClausulaIn(0, QVariant(true)); }); },
         "Tipo de dado inválido!", "Tipo de dado inválido!"},
        {"the marker in lower case is an ordinary error",
         [] { ui::guarded([] { throw std::runtime_error("ctb_online sem conta"); }); },
         "ctb_online sem conta", "ctb_online sem conta"},
        // An empty text reaches the database as Null, and Null comes back.
        {"a null translation shows an empty message", [] { ui::guarded([] { throw std::runtime_error(""); }); }, "",
         ""},
    };
    for (const auto& c : cases) {
        ui::testing::ScriptedAnswerer dialogs;
        QString shown;
        dialogs.driveModal<TF_Erro>([&](TF_Erro& w) {
            shown = w.Memo1->toPlainText();
            w.SpeedButton1->click();
        });
        c.work();
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(c.technical)) << c.what << ": "
                                                                       << F_Erro->sMensagemTecnica.toStdString();
        EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk) << c.what;
    }
}

TEST_F(ErrorWindow, CopiesTheTechnicalInformationAndClosesFromItsMenu)
{
    ui::testing::ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_Erro>([](TF_Erro& w) {
        EXPECT_TRUE(w.Fechar1->shortcuts().contains(QKeySequence(Qt::Key_Return)));
        w.Copiarinformaestcnicas1->trigger();
        w.Fechar1->trigger();
    });
    handlerRuns("DELETE talvo_mat.nao_existe");
    EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
    const QStringList linhas = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "****** Mensagem Exibida ******");
    EXPECT_EQ(linhas[1], "Tabela ou visão inexistente.");
    EXPECT_EQ(linhas[2], "");
    EXPECT_EQ(linhas[3], "****** Mensagem Técnica ******");
    EXPECT_TRUE(linhas[4].startsWith("ORA-00942: table or view does not exist"));
}

// An over-long value in a window: the sentence names the column under the label the window in
// front shows it with, where it has one of its own.
TEST_F(ErrorWindow, AnOverLongValueIsNamedByTheLabelOfTheWindowInFront)
{
    const QString gravar = QStringLiteral("UPDATE talvo_fis.empresa SET razao_social = RPAD('X', 61, 'X') WHERE codigo_empresa = 1");
    const QString semRotulo = QStringLiteral("Valor maior que o permitido para o campo RAZAO_SOCIAL: 61 caracteres, o máximo é 60.");
    const char* const comNome = "SELECT codigo_empresa, razao_social FROM talvo_fis.empresa";
    struct Case {
        const char* what;
        const char* sql;
        std::function<void(QDialog& janela, db::Query& empresas)> monta;
        QString shown;
    } cases[] = {
        {"the field's display label", comNome,
         [](QDialog&, db::Query& empresas) {
             empresas.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->SetDisplayLabel(QStringLiteral("Razão Social"));
         },
         QStringLiteral("Valor maior que o permitido para o campo Razão Social (RAZAO_SOCIAL): 61 caracteres, o máximo é 60.")},
        {"a grid's column title", comNome,
         [](QDialog& janela, db::Query& empresas) {
             auto* fonte = new dataaware::DataSource(&janela);
             fonte->SetDataSet(&empresas);
             auto* grade = new dataaware::TDBGrid(&janela);
             grade->SetDataSource(fonte);
             grade->SetColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Código")},
                                {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Nome da Empresa")}});
         },
         QStringLiteral("Valor maior que o permitido para o campo Nome da Empresa (RAZAO_SOCIAL): 61 caracteres, o máximo é 60.")},
        {"a grid column under the field's own name", comNome, [](QDialog& janela, db::Query& empresas) {
             auto* fonte = new dataaware::DataSource(&janela);
             fonte->SetDataSet(&empresas);
             auto* grade = new dataaware::TDBGrid(&janela);
             grade->SetDataSource(fonte);
             grade->SetColumns({{QStringLiteral("RAZAO_SOCIAL"), QString()}});
         }, semRotulo},
        {"a window without the column", "SELECT codigo_empresa FROM talvo_fis.empresa", [](QDialog&, db::Query&) {},
         semRotulo},
    };
    for (const auto& c : cases) {
        QDialog janela;
        auto* empresas = new db::Query(&janela);
        empresas->SetDatabase(&Data_Base());
        empresas->SQL().Add(QString::fromLatin1(c.sql));
        empresas->Open();
        c.monta(janela, *empresas);
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &janela) << c.what;
        ui::testing::ScriptedAnswerer dialogs;
        QString shown;
        dialogs.driveModal<TF_Erro>([&](TF_Erro& w) {
            shown = w.Memo1->toPlainText();
            w.SpeedButton1->click();
        });
        handlerRuns(gravar);
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST_F(ErrorWindow, ASilentAbortShowsNothing)
{
    ui::testing::ScriptedAnswerer dialogs;
    EXPECT_FALSE(ui::guarded([] { ui::Abort(); }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.modalWindows().empty());
}

// The online accounting step: records its inconsistencies, then fails.
std::string contabilizacao(const std::vector<std::string>& inconsistencias)
{
    std::string block = "BEGIN ";
    for (const auto& i : inconsistencias)
        block += "TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(" + i + "); ";
    return block + "RAISE_APPLICATION_ERROR(-20300, 'CTB_ONLINE: lançamento sem conta contábil'); END;";
}

TEST_F(ErrorWindow, AnAccountingErrorListsTheInconsistenciesAndClearsThem)
{
    QList<QStringList> linhas;
    QString rodape, empresa, periodo, relatorio;
    host->session().fixedNow = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
    ui::testing::ScriptedAnswerer dialogs;
    dialogs.driveModal<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& w) {
        EXPECT_EQ(w.Caption(), "Inconsistências Contábeis");
        const QAbstractItemModel* model = w.cxGrid1->QTableView::model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList linha;
            for (int c = 0; c < model->columnCount(); ++c)
                linha << model->index(r, c).data().toString();
            linhas << linha;
        }
        rodape = w.cxGrid1->FooterText("CODIGO_EMPRESA");
        empresa = w.sEmpresaContabil;
        periodo = w.sPeriodoContabil;
        relatorio = w.Relatorio.generate().textDump();
        w.Close();
    });
    handlerRuns(QString::fromStdString(contabilizacao({
        "1, to_date('02/03/2024','DD/MM/YYYY'), 'K3', 'NFS', '103', 'Conta de receita não informada'",
        "1, to_date('01/03/2024','DD/MM/YYYY'), 'K2', 'NFS', '102', 'Centro de custo inativo'",
        "1, to_date('01/03/2024','DD/MM/YYYY'), 'K1', 'DEV', '101', 'Histórico padrão ausente'",
    })));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], (QStringList{"1", "01/03/2024", "K1", "DEV", "101", "Histórico padrão ausente"}));
    EXPECT_EQ(linhas[1][2], "K2");
    EXPECT_EQ(linhas[2][2], "K3");
    EXPECT_EQ(rodape, "Total:3");
    EXPECT_EQ(empresa, "FRIGORIFICO MODELO LTDA");
    EXPECT_EQ(periodo, "15/03/2024 a 15/03/2024");
    for (const char* texto : {"Relação Inconsistências Contabilização", "FRIGORIFICO MODELO LTDA",
                              "15/03/2024 a 15/03/2024", "Conta de receita não informada", "Talvo - Sistemas Corporativos - RB",
                              "Pag.: 1"})
        EXPECT_TRUE(relatorio.contains(QString::fromUtf8(texto))) << texto << "\n" << relatorio.toStdString();
    EXPECT_TRUE(dialogs.messages().empty()) << "the error's own text is not shown";
    EXPECT_EQ(rows("select count(*) from talvo_fis.inconsistencia_contabilizacao"), "0");

    // The recorded list was cleared: the next accounting error starts empty.
    ui::testing::ScriptedAnswerer nothing;
    handlerRuns(QString::fromStdString(contabilizacao({})));
    EXPECT_TRUE(nothing.modalWindows().empty());
    EXPECT_TRUE(nothing.messages().empty());
    EXPECT_EQ(rows("select count(*) from talvo_fis.inconsistencia_contabilizacao"), "0");
}

// Inconsistencies the accounting step would have recorded in this session.
void registraInconsistencia(const char* chave)
{
    db::Query q;
    q.SetDatabase(&Data_Base());
    q.SQL().Add(QStringLiteral("BEGIN TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, SYSDATE, '%1', "
                               "'NFS', '1', 'Conta inexistente'); END;")
                    .arg(QString::fromLatin1(chave)));
    q.ExecSQL();
}

QString erroDe(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const db::DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(sem erro)");
}

TEST_F(ErrorWindow, FailuresLeaveTranslateWithoutTheWindow)
{
    auto& registry = oracle::Registry::instance();
    const std::string mensagemErro = "TALVO.PKG_ERRO.MENSAGEM_ERRO";
    const std::string gravaInconsistencia = "TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA";
    const oracle::DbFunction traducao = *registry.function(mensagemErro);
    const oracle::DbProcedure grava = *registry.procedure(gravaInconsistencia);

    // The translating query fails: the new error leaves and nothing is shown.
    registry.addFunction(mensagemErro, [](oracle::CallContext&, const QVariantList&) -> QVariant {
        throw oracle::makeError(20990, "tradutor indisponível");
    });
    {
        ui::testing::ScriptedAnswerer dialogs;
        EXPECT_TRUE(erroDe([&] { F_Erro->Translate(nullptr, std::runtime_error("ORA-00942: x")); })
                        .contains("tradutor indisponível"));
        EXPECT_TRUE(dialogs.modalWindows().empty());
    }
    registry.addFunction(mensagemErro, traducao);

    // The first accounting block fails: no list window, and its error leaves.
    registry.addProcedure(gravaInconsistencia, [](oracle::CallContext&, QVariantList&) {
        throw oracle::makeError(20991, "gravação recusada");
    });
    registraInconsistencia("K1");
    {
        ui::testing::ScriptedAnswerer dialogs;
        EXPECT_TRUE(erroDe([&] { F_Erro->Translate(nullptr, std::runtime_error("CTB_ONLINE: falhou")); })
                        .contains("gravação recusada"));
        EXPECT_TRUE(dialogs.modalWindows().empty());
    }
    registry.addProcedure(gravaInconsistencia, grava);
}

TEST_F(ErrorWindow, AFailingListWindowStillClearsTheInconsistencies)
{
    registraInconsistencia("K1");
    {
        ui::testing::ScriptedAnswerer dialogs;
        dialogs.driveModal<TF_ProcessarContabilizacaoInconsistencia>(
            [](TF_ProcessarContabilizacaoInconsistencia&) { throw std::runtime_error("janela falhou"); });
        EXPECT_EQ(erroDe([&] { F_Erro->Translate(nullptr, std::runtime_error("CTB_ONLINE: falhou")); }),
                  "janela falhou");
        EXPECT_EQ(dialogs.modalWindows().size(), 1u);
    }
    EXPECT_EQ(rows("select count(*) from talvo_fis.inconsistencia_contabilizacao"), "0");
    for (QWidget* w : QApplication::allWidgets())
        EXPECT_EQ(qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w), nullptr) << "released";

    // The recorded list was cleared too: the next accounting error lists nothing.
    ui::testing::ScriptedAnswerer nothing;
    F_Erro->Translate(nullptr, std::runtime_error("CTB_ONLINE: de novo"));
    EXPECT_TRUE(nothing.modalWindows().empty());
}

} // namespace
} // namespace talvo::frame::test
