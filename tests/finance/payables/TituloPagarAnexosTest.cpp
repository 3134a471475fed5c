// The attachments of a payable title: attaching a file stores its bare name and its
// bytes, a change of the description keeps the bytes, the checks before a row is
// written, opening writes a copy only inside the user's own folder (never executable,
// one folder per attachment), and the entry invoice's list in its order.

#include "finance/payables/AnexoTemporario.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using finance::payables::TF_Titulo_Pagar_Detalhe_Anexos;
using finance::payables::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
using ui::testing::ScriptedAnswerer;

// Collects what the windows hand to the desktop instead of opening it.
class Desktop : public QObject {
    Q_OBJECT
public:
    // Qt calls the receiver by method name through the meta-object, so "abre" must match a slot of
    // this class. That is also why the class needs Q_OBJECT and the .moc include at the end.
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
    // Without this Qt would keep a destroyed object as the handler for file addresses.
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList abertos;
public slots:
    // Stored as a plain path, without the file scheme, so the tests can open it and compare it
    // with the folder.
    void abre(const QUrl& url) { abertos << url.toLocalFile(); }
};

int modo(const QString& caminho)
{
    // Zeroed first, so a path that cannot be read gives mode 0, which equals neither 0600 nor
    // 0700. encodeName turns the name into the bytes the file system uses, needed for names with
    // accents.
    struct stat st {};
    ::stat(QFile::encodeName(caminho).constData(), &st);
    // Keeps the nine permission bits and drops the file type: 0100600 becomes 0600.
    return int(st.st_mode & 0777);
}

class PayableAttachments : public PayablesFixture {
protected:
    QString arquivo(const QString& nome, const QByteArray& dados)
    {
        // A folder for source files, apart from the one where the windows write their copies, so a
        // copy is not confused with its original.
        const QString pasta = QString::fromStdString(tempDir()) + QStringLiteral("/origem");
        QDir().mkpath(pasta);
        QFile f(pasta + QLatin1Char('/') + nome);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        // The file is closed, and its data flushed, when `f` goes out of scope on return; the
        // caller can read it at once.
        return f.fileName();
    }

    // Writes straight to the table, past the attachment window, so a test can store a name with a
    // path in it, which the window would have cut to the bare name.
    void anexo(int id, int titulo, const char* nome, const QByteArray& dados)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(QStringLiteral("INSERT INTO talvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, "
                                   "sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES (:id, :titulo, "
                                   "'DOC ' || :id, :nome, :arquivo)"));
        // Set once but used twice in the statement: as the key and in the description, so id 3 is
        // described as "DOC 3".
        q.ParamByName(QStringLiteral("id"))->SetAsInteger(id);
        q.ParamByName(QStringLiteral("titulo"))->SetAsInteger(titulo);
        q.ParamByName(QStringLiteral("nome"))->SetAsString(QString::fromUtf8(nome));
        q.ParamByName(QStringLiteral("arquivo"))->SetAsBlob(dados);
        q.ExecSQL();
    }
};

TEST_F(PayableAttachments, TheNameOfACopyStaysInsideTheUsersFolder)
{
    struct Caso {
        const char* guardado;
        const char* limpo;
    };
    // Both kinds of slash separate folders and only what follows the last one is kept; a leading
    // dot survives. A name with nothing usable left, "..", or one that ends in a slash, becomes
    // "anexo", and a line break inside a name is dropped.
    for (const Caso& c : std::vector<Caso>{{"boleto.pdf", "boleto.pdf"},
                                           {"C:\\Users\\ana\\boleto.pdf", "boleto.pdf"},
                                           {"../../../home/ana/.bashrc", ".bashrc"},
                                           {"..", "anexo"},
                                           {"pasta/", "anexo"},
                                           {"nota\nfiscal.pdf", "notafiscal.pdf"}}) {
        // Adds the stored name to a failure message, since the cases share one EXPECT line.
        SCOPED_TRACE(c.guardado);
        EXPECT_EQ(finance::payables::NomeAnexoLimpo(QString::fromUtf8(c.guardado)), QString::fromUtf8(c.limpo));
    }
    // Prefix and number make the subfolder and the name is cut as above: "titulo", 7 and "../x.sh"
    // end in titulo-7/x.sh.
    const QString a = finance::payables::GravaAnexoTemporario(QStringLiteral("titulo"), 7, QStringLiteral("../x.sh"), "#!/bin/sh\n");
    const QString pasta = finance::payables::PastaAnexos();
    EXPECT_EQ(a, pasta + QStringLiteral("/titulo-7/x.sh"));
    // The folder is open to its owner alone, and the copy below has no execute bit even though its
    // content is a shell script.
    EXPECT_EQ(modo(pasta), 0700);
    EXPECT_EQ(modo(a), 0600);
}

TEST_F(PayableAttachments, AttachChangeTheDescriptionAndOpen)
{
    // The length is given so that the array holds the 16 characters without the closing zero of
    // the literal: 8 for the header, a line break, 6 for "boleto" and another line break.
    const QByteArray bytes("%PDF-1.4\nboleto\n", 16);
    const QString origem = arquivo(QStringLiteral("boleto março.pdf"), bytes);
    Desktop desktop;
    ScriptedAnswerer respostas;
    editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        // Title 1 starts without attachments, so there is nothing to change yet; the button is
        // checked again once a row exists.
        EXPECT_FALSE(e.B_ModificaAnexos->isEnabled());
        // A second driver inside the first: this window opens over the editor, at the click on
        // B_AdicionaAnexos below.
        respostas.driveModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& w) {
            // Without file, then without description.
            respostas.answerMessage(ui::mrOk);
            // Each reply is queued before the click that asks for it. A refused save leaves the
            // window open, so the same window goes through both refusals and then the accepted
            // save, which closes it.
            w.B_Grava->click();
            respostas.answerFile(origem);
            w.B_Anexo->click();
            // The window keeps the full path of the chosen file, while the row read at the end of
            // the test holds the bare name.
            EXPECT_EQ(w.arquivoAnexado, origem);
            respostas.answerMessage(ui::mrOk);
            w.B_Grava->click();
            w.edtDescricao->setPlainText(QStringLiteral("BOLETO DE MARÇO"));
            w.B_Grava->click();
        });
        e.B_AdicionaAnexos->click();
        // On failure this leaves the lambda only; editaTitulo still cancels the changes and closes
        // the editor.
        ASSERT_EQ(e.Q_TituloPagarAnexos->RecordCount(), 1);
        EXPECT_TRUE(e.B_ModificaAnexos->isEnabled());
        // Only the description is touched this time. The comparison of the stored bytes further
        // down would fail if saving without choosing a file again emptied the content.
        respostas.driveModal<TF_Titulo_Pagar_Detalhe_Anexos>([&](TF_Titulo_Pagar_Detalhe_Anexos& w) {
            w.edtDescricao->setPlainText(QStringLiteral("BOLETO PAGO"));
            w.B_Grava->click();
        });
        e.B_ModificaAnexos->click();
        e.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(e.cxGridAnexos);
    });
    // The whole list is compared, so the order counts and an additional message, on the accepted
    // saves or on leaving, would fail the test too.
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::dialogMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por "
                                                   "favor verifique."),
                                    ui::mtError, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do "
                                                   "Arquivo. Por favor verifique."),
                                    ui::mtError, {ui::mbOK})}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Read with a new query after the editor has closed, so the values come from the table and not
    // from the editor's dataset; the attachment has outlived the cancelling done by editaTitulo.
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add(QStringLiteral("SELECT sequencial_titulo_pagar, descricao, nome_arquivo, arquivo FROM "
                               "talvo_fin.titulo_pagar_anexos"));
    q.Open();
    // One row and not two: the second save changed the attachment instead of adding another.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.Fields()[0]->AsInteger(), 1);
    EXPECT_EQ(q.Fields()[1]->AsString(), QStringLiteral("BOLETO PAGO"));
    EXPECT_EQ(q.Fields()[2]->AsString(), QStringLiteral("boleto março.pdf"));
    EXPECT_EQ(q.Fields()[3]->AsBytes(), bytes);
    ASSERT_EQ(desktop.abertos.size(), 1);
    const QString aberto = desktop.abertos[0];
    // The slash at the end matters: without it a neighbouring folder whose name merely begins the
    // same way would pass.
    EXPECT_TRUE(aberto.startsWith(finance::payables::PastaAnexos() + QLatin1Char('/')));
    EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("boleto março.pdf"));
    QFile copia(aberto);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), bytes);
    EXPECT_EQ(modo(aberto), 0600);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PayableAttachments, TwoTitlesWithTheSameFileNameOpenApartAndANameWithAPathStaysInside)
{
    anexo(1, 1, "contrato.pdf", "primeiro");
    anexo(2, 2, "contrato.pdf", "segundo");
    // Belongs to title 1 like attachment 1, so title 1 opens two files and title 2 one, three in
    // all.
    anexo(3, 1, "../../../tmp/fora.sh", "#!/bin/sh\necho\n");
    Desktop desktop;
    ScriptedAnswerer respostas;
    for (int titulo : {1, 2}) {
        editaTitulo(titulo, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            // The click handler works on the current row, so moving the dataset is what selects
            // the file to open.
            for (e.Q_TituloPagarAnexos->First(); !e.Q_TituloPagarAnexos->Eof(); e.Q_TituloPagarAnexos->Next())
                e.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(e.cxGridAnexos);
        });
    }
    ASSERT_EQ(desktop.abertos.size(), 3);
    const QString pasta = finance::payables::PastaAnexos();
    QStringList relativos;
    for (const QString& a : desktop.abertos) {
        // Covers the execute bits of owner, group and others.
        EXPECT_EQ(modo(a) & 0111, 0) << a.toStdString();
        relativos << a.mid(pasta.size() + 1);
    }
    // The titles are opened one after the other, so attachment 3 may come before 2; sorting frees
    // the comparison from that order. The number in each folder is the key of the attachment, not
    // of the title: attachment 3 of title 1 lies in titulo-3.
    relativos.sort();
    EXPECT_EQ(relativos.join(u','), QStringLiteral("titulo-1/contrato.pdf,titulo-2/contrato.pdf,titulo-3/fora.sh"));
    QFile primeiro(pasta + QStringLiteral("/titulo-1/contrato.pdf"));
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    // Read after both titles were opened: a shared folder would have left "segundo" here.
    EXPECT_EQ(primeiro.readAll(), QByteArray("primeiro"));
}

TEST_F(PayableAttachments, TheEntryInvoiceListsItsOwnFilesThenThoseOfEveryTitleThatPaysIt)
{
    for (const char* sql : {
             "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (70, 3000)",
             "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (71, 100)",
             "INSERT INTO talvo_mat.nota_entrada_anexos VALUES (1, 70, 'DANFE', 'danfe.pdf', NULL)",
             "INSERT INTO talvo_mat.nota_entrada_anexos VALUES (2, 71, 'OUTRA NOTA', 'outra.pdf', NULL)",
             // Titles 1 and 2 pay invoice 70 directly; title 3 pays invoice 71.
             "UPDATE talvo_fin.titulo_pagar SET sequencial_nota_entrada = 70 WHERE sequencial_titulo_pagar IN (1, 2)",
             "UPDATE talvo_fin.titulo_pagar SET sequencial_nota_entrada = 71 WHERE sequencial_titulo_pagar = 3",
             // Title 4 pays invoice 70 through a cattle settlement.
             "INSERT INTO talvo_pec.acerto (id_acerto) VALUES (5)",
             "INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (5, 70)",
             "INSERT INTO talvo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, "
             "sequencial_titulo_pagar) VALUES (1, 5, 4)",
         })
        exec(QString::fromUtf8(sql));
    // Of these three, boleto3.pdf must stay out, as title 3 pays invoice 71. Title 2 pays invoice
    // 70 but has no attachment, so it adds no line.
    anexo(1, 1, "boleto1.pdf", "1");
    anexo(2, 3, "boleto3.pdf", "3");
    anexo(3, 4, "acerto.pdf", "4");
    Desktop desktop;
    ScriptedAnswerer respostas;
    QStringList linhas;
    editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.B_AnexosNotaEntrada->isEnabled());
        respostas.driveModal<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>([&](TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& w) {
            db::Query* q = w.Q_NotaEntradaAnexos;
            for (q->First(); !q->Eof(); q->Next())
                linhas << q->FieldByName(QStringLiteral("ORIGEM"))->AsString() + QLatin1Char('|')
                        + q->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString();
            // The loop above ended past the last row; going back makes danfe.pdf the row that the
            // click opens.
            q->First();
            w.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(w.cxGridAnexos);
            w.B_Sair->click();
        });
        e.B_AnexosNotaEntradaClick(e.B_AnexosNotaEntrada);
    });
    // The invoice's own file comes first, then the titles, each labelled with its number: A-100 is
    // title 1, linked directly, and D-400 is title 4, reached through the settlement.
    EXPECT_EQ(linhas.join(u';'), QStringLiteral("Nota Entrada|danfe.pdf;Título - A-100|boleto1.pdf;Título - D-400|acerto.pdf"));
    ASSERT_EQ(desktop.abertos.size(), 1);
    // Invoice files use the prefix "nota", so invoice attachment 1 and title attachment 1 do not
    // share a folder though their keys are equal.
    EXPECT_TRUE(desktop.abertos[0].endsWith(QStringLiteral("/nota-1/danfe.pdf")));
}

} // namespace
} // namespace talvo::test

#include "TituloPagarAnexosTest.moc"
