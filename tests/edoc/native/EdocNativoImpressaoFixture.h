/*
 * Puts recorders in place of the printing outputs and lets a test choose the notes and CT-e by id.
 * SetUp builds the database through the base fixture, cuts a signed note out of the golden XML,
 * installs the recorders and points company 1 at the fake manager. A test then inserts notes, asks
 * for the window with a selection and reads what was recorded. The printers, the report hook and
 * PATH belong to the whole process, so TearDown puts them back before the base fixture closes the
 * database.
 */
#pragma once
// The native window over notes of the test's own (company 1), with the kit printing to a
// recorder, the stamped DANFE recorded, "lp" a script that writes down what it was given,
// the desktop's "open" collected and the document manager a fake on loopback.

#include "tests/edoc/AuthorityFixture.h"
#include "tests/edoc/native/EdocNativoFixture.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Impressao.h"
#include "frame/U_RotinasBanco.h"
#include "platform/fiscalkit/PrintSettings.h"
#include "platform/report/Components.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QUrl>

namespace talvo::test {

// Collects what the window hands to the desktop instead of opening it.
class DesktopGravado : public QObject {
    Q_OBJECT
public:
    // The handler is found by the slot's name, so "abre" has to stay a slot taking a QUrl. The
    // destructor takes the handler away again, because the desktop services would otherwise keep
    // pointing at a destroyed object.
    DesktopGravado() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
    ~DesktopGravado() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList abertos;
public slots:
    void abre(const QUrl& url) { abertos << url.toLocalFile(); }
};

// Offers one printer, which is also the default one. It writes into a list owned by the fixture,
// so it must not outlive it; TearDown swaps the earlier printers back in for that reason.
class ImpressorasGravadas : public fiscalkit::KitPrinters {
public:
    explicit ImpressorasGravadas(QStringList& registro) : registro_(registro) {}
    QStringList names() const override { return {QStringLiteral("Expedicao")}; }
    QString defaultName() const override { return QStringLiteral("Expedicao"); }
    // A record reads title, " @ " and printer, for example "DANFE <key> @ Expedicao". The last
    // argument is dropped, so tests cannot check it.
    void print(const report::Document& d, const QString& printer, int) override { registro_ << d.title + QStringLiteral(" @ ") + printer; }

private:
    QStringList& registro_;
};

// The selection of the test instead of the tab's marks.
class JanelaComSelecao : public edoc::TF_eDoc_Nativo {
public:
    using TF_eDoc_Nativo::TF_eDoc_Nativo;
    QList<int> notas;
    QList<int> ctes;
    // Key 1 is emptied first so that ids of an earlier selection do not stay in it. The query is
    // closed and opened again after the ids are in, since a query left open would keep its old
    // rows. An empty list leaves key 1 without ids.
    db::Query* selecionarNFe() override
    {
        frame::LimpaClausulaIn(1);
        for (int id : notas)
            frame::InsereClausulaIn(1, id);
        Q_NFeSelecionada->Close();
        Q_NFeSelecionada->Open();
        return Q_NFeSelecionada;
    }
    // Works as the NF-e selection does and shares key 1 with it, so the later of the two calls
    // decides what the key holds.
    db::Query* selecionarCTe() override
    {
        frame::LimpaClausulaIn(1);
        for (int id : ctes)
            frame::InsereClausulaIn(1, id);
        Q_CTeSelecionado->Close();
        Q_CTeSelecionado->Open();
        return Q_CTeSelecionado;
    }
};

class ImpressaoNativa : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        // Has to come first: the folder and the database used below are made there.
        JanelaEdocNativo::SetUp();
        edoc::test::freshStart();
        const QString golden = edoc::test::readFile(QString::fromStdString(sourceDir())
                                                    + QStringLiteral("/tests/platform/fiscalkit/fixtures/nfe-golden.xml"));
        // The signed note runs from its opening tag to the end of its closing tag; 6 is the length
        // of "</NFe>". In the same way 7 skips over Id="NFe, and the 44 characters after it are
        // the access key.
        const int de = golden.indexOf(QStringLiteral("<NFe "));
        const int ate = golden.indexOf(QStringLiteral("</NFe>")) + 6;
        chave = golden.mid(golden.indexOf(QStringLiteral("Id=\"NFe")) + 7, 44);
        // The note is wrapped with a protocol of status 100, the answer for an authorised NF-e.
        // The protocol takes its key from the note itself, so the two agree.
        nfeProc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                 "versao=\"4.00\">")
                  + golden.mid(de, ate - de)
                  + QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                                   "<chNFe>%1</chNFe><dhRecbto>2024-05-10T08:31:02-03:00</dhRecbto><nProt>135240000012345</nProt>"
                                   "<digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
                                   "</protNFe></nfeProc>")
                        .arg(chave);
        // The call hands back the printers that were in force, and TearDown needs them to restore
        // the process.
        antigas_ = fiscalkit::setKitPrinters(std::make_unique<ImpressorasGravadas>(impressos));
        // Instead of printing, the hook notes the text of three labels and the ids found under key
        // 5 at that moment, as in "Documento| |Cancelado 10904". A label the report does not have
        // is left out, so the record would show fewer parts.
        edoc::nativo::setImpressoraRelatorio([this](report::Report& r) {
            QStringList textos;
            for (const char* n : {"ppLabel75", "ppLabel76", "ppLabel77"})
                if (auto* l = r.find<report::Label>(QLatin1String(n)))
                    textos << l->text;
            QStringList ids;
            for (const QVariant& v : valores(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 5 ORDER BY numero")))
                ids << v.toString();
            carimbados << textos.join(u'|') + QStringLiteral(" ") + ids.join(u',');
        });
        // "lp" writes its arguments down.
        const QString bin = pasta + QStringLiteral("/bin");
        QDir().mkpath(bin);
        QFile lp(bin + QStringLiteral("/lp"));
        lp.open(QIODevice::WriteOnly);
        // The script writes one argument per line to a temporary file and then renames it. The
        // waiting side looks for the final name, so it cannot read a half-written list.
        lp.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1/lp.tmp\" && mv \"%1/lp.tmp\" \"%1/lp.txt\"\n").arg(pasta).toUtf8());
        lp.close();
        lp.setPermissions(lp.permissions() | QFileDevice::ExeOwner);
        path_ = qgetenv("PATH");
        // The test's folder goes in front of the old PATH so that this "lp" is found before one of
        // the system.
        qputenv("PATH", (bin + QStringLiteral(":")).toUtf8() + path_);
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%1' WHERE codigo_empresa = 1")
                    .arg(manager.porta()));
    }

    void TearDown() override
    {
        // PATH and the report hook are put back before the base fixture runs; the hook captures
        // this fixture and must not stay installed after it.
        qputenv("PATH", path_);
        edoc::nativo::setImpressoraRelatorio({});
        fiscalkit::setKitPrinters(std::move(antigas_));
        JanelaEdocNativo::TearDown();
    }

    // The first call builds and configures the window; later calls keep it and replace the ids, so
    // a test can go through several selections. The cast relies on the window having been built
    // here, so these tests must not call janela() first.
    JanelaComSelecao& janelaSelecao(QList<int> notas)
    {
        if (!janela_) {
            janela_ = std::make_unique<JanelaComSelecao>(nullptr, pasta, pasta);
            edoc::test::configure(janela_->spdNFe, edoc::test::install().nfeConfig);
            janela_->Caminho_RTM = QStringLiteral("Danfe/retrato.rtm");
            janela_->FNomeImpressora = QStringLiteral("Expedicao");
            janela_->vCodigoEmpresa = 1;
            janela_->PageControl1->setCurrentWidget(janela_->TabSheetNFe);
        }
        auto& j = static_cast<JanelaComSelecao&>(*janela_);
        j.notas = std::move(notas);
        return j;
    }

    // A note of company 1 whose number is its id; the authorised one carries the signed XML.
    void nota(int id, const char* situacao, int forma, bool comXml = false)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral(
            "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, especie, serie, "
            "numero_documento, data_emissao, data_criacao, chave_acesso, valor_total, situacao, forma_emissao, arquivo_nfe, "
            "id_entidade_dest, nome_dest) VALUES (:ID, 1, 'A', 1, 'NF', '1', :ID, TO_DATE('05/03/2024', 'DD/MM/YYYY'), "
            "TO_DATE('05/03/2024', 'DD/MM/YYYY'), :CHAVE, 10.5, :SITUACAO, :FORMA, :XML, 8970, 'Mercado Central')")});
        q.ParamByName(QStringLiteral("ID"))->SetAsFloat(id);
        // Without XML the key is the last digit of the id repeated 44 times: note 10906 gets 44
        // sixes. Two such notes whose ids end in the same digit therefore share a key.
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(comXml ? chave : QString(44, QLatin1Char('0' + id % 10)));
        q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(QString::fromLatin1(situacao));
        q.ParamByName(QStringLiteral("FORMA"))->SetAsInteger(forma);
        q.ParamByName(QStringLiteral("XML"))->SetAsMemo(comXml ? nfeProc : QString());
        q.ExecSQL();
    }

    void parametrosVendas(int tarja, int pdf)
    {
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET nfe_tarja_cancelada = %1, imprime_documento_pdf = %2 "
                               "WHERE codigo_empresa = 1")
                    .arg(tarja)
                    .arg(pdf));
    }

    QVariantList valores(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QVariantList r;
        // Takes the first column of the rows in the order of the query; no rows give an empty
        // list.
        for (; !q.Eof(); q.Next())
            r << q.Fields()[0]->Value();
        return r;
    }

    // What "lp" was given; it runs on its own, so its file is waited for (generously).
    QStringList impressoLp()
    {
        const QString arquivo = pasta + QStringLiteral("/lp.txt");
        // The wait looks every 20 ms and gives up after 30 seconds. The file is not removed
        // afterwards, so a second call in one test returns at once with whatever it then holds.
        QDeadlineTimer limite(30000);
        while (!QFileInfo::exists(arquivo) && !limite.hasExpired())
            QThread::msleep(20);
        // Dropping empty parts removes the piece after the last line break, so the size of the
        // list is the number of arguments.
        return edoc::test::readFile(arquivo).split(u'\n', Qt::SkipEmptyParts);
    }

    QString chave;
    QString nfeProc;
    QStringList impressos;
    QStringList carimbados;
    // Constructed with the fixture, before SetUp runs, so its port is known when the parameters
    // are updated.
    FakeEdocManager manager;

private:
    std::unique_ptr<fiscalkit::KitPrinters> antigas_;
    QByteArray path_;
};

} // namespace talvo::test
