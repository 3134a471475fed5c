// The stand-in ERP host.
//   talvo-host                       the main window: company, user and language chosen at
//                                    start, then every window and print by area
//   talvo-host run                   headless: load both plug-ins, hand over the session, tear down
//   talvo-host exports               list every entry point with its argument kind
//   talvo-host open <entry> [--screenshot file.png]   open a plug-in window (modeless) and capture it
//   talvo-host show <Window> [--screenshot file.png] [--click B_Name --modal-screenshot file.png
//                    --after-screenshot file.png]
//                                    open a business window (F_Host: the main window;
//                                    F_Faturamento: the billing window) in the host's own process over its
//                                    database; optionally click a button (--click repeated: one after
//                                    the other) and capture the modal window it opens and the window
//                                    once the clicks are done; --reason TEXT is typed in a
//                                    cancellation window a click opens, which is then confirmed
//   talvo-host print <export> --out file [--format text|escp|pdf] [--note id ...] [--number n]
//                    [--return id ...] [--property id] [--transport t] [--plate p] [--seal n]
//                    [--seal-time HH:MM] [--observation text]
//                                    run a print entry point of any kind as the host calls it (on
//                                    the --load N, its notes as the print command selects them), into
//                                    a file; --answer ok confirms a printer dialog
//                                    certificates and guides print from the certificate window
//                                    over the stand-alone invoice of the first --note (patchmod's
//                                    over the orders of the --note invoices), with what the clerk
//                                    types given by the five certificate options; return
//                                    invoices from the return-notes window of --company, the
//                                    --return ids selected (the first current), --property the
//                                    window's rural property
//   talvo-host windows [--out docs/host/windows.md]   every window and dialog class, the path
//                                    that opens it and its name for show
//   talvo-host setup-server <connection>   install the product on a new PostgreSQL database
//                                    (libpq connection string): runtime schema, schema files,
//                                    server-side routines, the role talvo_user; run again on
//                                    a database it set up, brings its runtime schema up to date
//   talvo-host reidentify-server <connection>   give a database copied from another one's dump
//                                    or backup an identity of its own, before its first link
// Headless runs answer questions Cancel or No; --answer yes (repeatable) scripts the next ones.
// The database: the settings' database/target and database/connection (Talvo/talvo.ini), or
// --target embedded|postgres and --connection STRING; the server's password comes from
// ~/.pgpass or is asked for (a dialog in the window, the terminal otherwise). The database
// links: the settings' database/master and links/NAME, or --master STRING and --link
// NAME=STRING (repeatable); the embedded demo without one has its own master file.
// --billing-method METODO_X stores the billing calculation method in the embedded database's
// configuration first (the layouts that depend on it).
// --demo-services starts the fake document manager beside the host for the session.
// Options: --plugins DIR, --data DIR (the embedded database, made on first run),
// --language 1|2|3 and --company N (handed over to the plug-ins), --load N (the billing
// window's load for the invoiced-notes window).

#include "host/BillingWindow.h"
#include "host/DemoServices.h"
#include "host/ReturnNotesWindow.h"
#include "host/ReturnWindow.h"
#include "host/BusinessWindows.h"
#include "host/Catalog.h"
#include "host/HeadlessDialogs.h"
#include "host/Host.h"
#include "host/LoginPrompt.h"
#include "host/MainWindow.h"
#include "host/ShowFinanceDialogs.h"
#include "host/CertificadoInspecao.h"
#include "host/Printing.h"
#include "host/StartDialog.h"
#include "host/WindowList.h"

#include "edoc/U_eDocCancelamento.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/StdCtrls.h"

#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "finance/receivables/slips/RegistroBoletos.h"
#include "platform/oracle/ServerLogin.h"
#include "platform/oracle/Setup.h"
#include "platform/plsql/Block.h"
#include "platform/textprint/Destination.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "platform/ui/QtLanguage.h"
#include "platform/ui/Language.h"
#include "platform/ui/Library.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <optional>

using namespace talvo;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Hand-over rows still waiting in the session; DBSync takes them all.
int handOverRowsLeft(host::Host& h)
{
    if (!h.connection())
        return 0;
    auto st = h.connection()->prepare("select count(*) from talvo.talvo_session where name like '*BDE*%'");
    return st->step() ? st->value(0).toInt() : 0;
}

int runMainJob(host::Host& h)
{
    int entries = 0;
    for (const auto& name : host::Host::pluginNames()) {
        auto& lib = h.load(name);
        const auto exports = lib.exports();
        entries += int(exports.size());
        out() << name << ": " << exports.size() << " entry points; hand-over rows "
              << (handOverRowsLeft(h) == 0 ? "taken by DBSync" : "NOT taken") << " (language "
              << h.options().language << ", company " << h.options().company << ")\n";
    }
    h.unloadAll();
    out() << "done: both plug-ins loaded, synchronised and unloaded (" << entries << " entry points)";
    if (h.connection())
        out() << "; the host's database " << h.databaseFile() << " is still open";
    out() << '\n';
    return handOverRowsLeft(h) == 0 ? 0 : 1;
}

int listExports(host::Host& h)
{
    for (const auto& name : host::Host::pluginNames()) {
        auto& lib = h.load(name);
        for (const auto& e : lib.exports())
            out() << name << '\t' << QString::fromStdString(e) << '\t'
                  << plugin::kindName(plugin::kindOfExport(e)) << '\n';
    }
    h.unloadAll();
    return 0;
}

plugin::PluginLibrary* libraryExporting(host::Host& h, const QString& entry)
{
    for (const auto& name : host::Host::pluginNames()) {
        auto& lib = h.load(name);
        if (lib.symbol(entry.toStdString()))
            return &lib;
    }
    return nullptr;
}

int openWindow(host::Host& h, const QString& entry, const QString& screenshot)
{
    const auto before = QApplication::topLevelWidgets();
    plugin::PluginLibrary* owner = libraryExporting(h, entry);
    if (!owner) {
        out() << "no plug-in exports " << entry << '\n';
        return 2;
    }
    owner->openWindow(entry.toStdString(), false);
    QApplication::processEvents();
    QWidget* shown = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w))
            shown = w;
    if (!shown) {
        out() << entry << " opened no window\n";
        h.unloadAll();
        return 1;
    }
    if (!screenshot.isEmpty()) {
        shown->grab().save(screenshot);
        out() << "saved " << screenshot << '\n';
    }
    h.unloadAll();
    return 0;
}

// The host's own print of a document: its owner window and its print component,
// the component's output going to a file instead of a printer.
int printDocument(host::Host& h, const QString& qualifiedEntry, const QString& file, const QString& format,
                  const QStringList& notes, const QString& number, const QStringList& returns = {},
                  const QString& property = {}, const host::CertificateTyping& typing = {})
{
    if (file.isEmpty()) {
        out() << "print needs --out file\n";
        return 2;
    }
    const std::map<QString, textprint::FileSink::Format> formats = {
        {"text", textprint::FileSink::Text}, {"escp", textprint::FileSink::Escp}, {"pdf", textprint::FileSink::Pdf}};
    const auto chosen = formats.find(format.isEmpty() ? QStringLiteral("text") : format);
    if (chosen == formats.end()) {
        out() << "unknown format " << format << " (text, escp or pdf)\n";
        return 2;
    }
    // "library:entry" prints the entry of that library where both export the name.
    QString entry = qualifiedEntry;
    plugin::PluginLibrary* lib = nullptr;
    if (const qsizetype colon = qualifiedEntry.indexOf(u':'); colon > 0) {
        const QString name = qualifiedEntry.left(colon);
        entry = qualifiedEntry.mid(colon + 1);
        if (host::Host::pluginNames().contains(name) && h.load(name).symbol(entry.toStdString()))
            lib = &h.load(name);
    } else {
        lib = libraryExporting(h, entry);
    }
    if (!lib) {
        out() << "no plug-in exports " << qualifiedEntry << '\n';
        h.unloadAll();
        return 2;
    }
    textprint::FileSink sink(file, chosen->second);
    // A text file for the printer port (the text-file trade bills) lands in the output file too.
    QFile::remove(file);
    textprint::PortMap::set(QStringLiteral("PRN"), QStringLiteral("file:") + file);
    QString refused;
    {
        textprint::ScopedPrintSink scoped(sink);
        h.writeHandOver();
        host::bindHostFrame(h.connection());
        const bool devolucao = plugin::kindOfExport(entry.toStdString()) == plugin::ExportKind::PrintB
            && entry.contains(QLatin1String("devolucao"), Qt::CaseInsensitive);
        if (devolucao) {
            // Return invoices print from the host's return-notes window of the company.
            host::ReturnNotesWindow janela(h.options().company);
            janela.IdPropriedadeRural = property.toDouble();
            QList<int> ids;
            for (const QString& id : returns)
                ids << id.toInt();
            if (ids.isEmpty())
                refused = QStringLiteral("a return-invoice print needs --return");
            else {
                if (!janela.selecionaCorrente(ids.first()))
                    out() << "return " << ids.first() << " is not a return of company " << h.options().company << '\n';
                refused = janela.imprime(*lib, entry.toStdString(), ids);
            }
        } else if (host::isCertificateEntry(entry.toStdString())
                   && QFileInfo(QString::fromStdString(lib->path())).fileName() == QLatin1String("libpatchmod.so")) {
            // patchmod's certificates print from the host's certificate window over the
            // orders of the given invoices (the demo's edible load when none is given).
            QList<int> ids;
            for (const QString& note : notes)
                ids << note.toInt();
            refused = host::callCertificateWindowPrint(*lib, entry.toStdString(), ids.isEmpty() ? QList<int>{240} : ids,
                                                       typing);
        } else if (host::isCertificateEntry(entry.toStdString())) {
            // Without --note, the demo's stand-alone invoice with edible and inedible items.
            refused = host::callCertificatePrint(*lib, entry.toStdString(), notes.isEmpty() ? 91 : notes.value(0).toDouble(),
                                                 typing);
        } else {
            host::PrintSelection selection;
            for (const QString& note : notes)
                selection.notes << note.toInt();
            if (!number.isEmpty())
                selection.firstNumber = number.toDouble();
            // A stand-alone print's notes are the stand-alone window's, not the load's.
            const bool standalone = plugin::kindOfExport(entry.toStdString()) == plugin::ExportKind::PrintB;
            host::HostPrintSources sources(host::currentBillingLoad(), false,
                                           standalone ? host::PrintSelection{} : selection);
            for (int missing : sources.notesNotInLoad())
                out() << "note " << missing << " is not a note of load " << host::currentBillingLoad() << '\n';
            host::PrintArguments arguments = sources.arguments();
            if (standalone)
                refused = host::openStandaloneOwner(*lib, selection.notes, arguments);
            if (refused.isEmpty())
                refused = host::callPrint(*lib, entry.toStdString(), arguments);
        }
    }
    host::releaseBusinessWindows();
    if (!refused.isEmpty()) {
        out() << refused << '\n';
        h.unloadAll();
        return 2;
    }
    h.unloadAll();
    textprint::PortMap::set(QStringLiteral("PRN"), QString());
    if (sink.files().isEmpty() && QFileInfo(file).size() > 0) {
        out() << "wrote " << file << '\n';
        return 0;
    }
    if (sink.files().isEmpty()) {
        out() << entry << " printed nothing\n";
        return 1;
    }
    for (const auto& written : sink.files())
        out() << "wrote " << written << '\n';
    return 0;
}

int showBusinessWindow(host::Host& h, host::HeadlessDialogs& dialogs, const QString& name, const QString& screenshot,
                       const QStringList& clicks, const QString& modalScreenshot, const QString& afterScreenshot,
                       const QString& reason = {})
{
    std::unique_ptr<QWidget> window;
    if (name == QStringLiteral("F_Host")) {
        window = std::make_unique<host::MainWindow>(h);
    } else if (host::contextWindowNames().contains(name)) {
        h.writeHandOver();
        host::bindHostFrame(h.connection());
        if (name == QStringLiteral("F_Devolucao"))
            window = std::make_unique<host::ReturnWindow>(h.options().company);
        else if (name == QStringLiteral("F_Devolucao_Nota_Saida")) {
            auto janela = std::make_unique<host::ReturnNotesWindow>(h.options().company);
            janela->setLibrary(&h.load(QStringLiteral("patchmod_2")));
            window = std::move(janela);
        }
        else
            window = std::make_unique<host::BillingWindow>(h.options().company);
    } else {
        if (host::businessWindowNames().contains(name) || host::financeDialogNames().contains(name))
            h.writeHandOver();
        window.reset(host::createBusinessWindow(name, h.connection()));
    }
    if (!window) {
        out() << "unknown window " << name << " (known: "
              << (host::businessWindowNames() + host::financeDialogNames()).join(", ") << ")\n";
        return 2;
    }
    window->resize(window->size().expandedTo(QSize(800, 500)));
    window->show();
    QApplication::processEvents();
    int rc = 0;
    if (!screenshot.isEmpty()) {
        rc |= window->grab().save(screenshot) ? 0 : 1;
        out() << "saved " << screenshot << '\n';
    }
    for (const QString& click : clicks) {
        auto* button = window->findChild<QAbstractButton*>(click);
        if (!button) {
            out() << name << " has no button " << click << '\n';
            rc = 2;
            break;
        }
        // The modal capture is of the last click's window.
        bool captured = false;
        dialogs.onModal = [&](QWidget& modal) {
            // A cancellation window gets the reason typed (before its capture) and is confirmed.
            auto* cancelamento = reason.isEmpty() ? nullptr : qobject_cast<edoc::TF_eDocCancelamentoBase*>(&modal);
            if (cancelamento)
                cancelamento->MemoJustificativaCancelamento->setPlainText(reason);
            if (!modalScreenshot.isEmpty() && !captured && click == clicks.last()) {
                captured = modal.grab().save(modalScreenshot);
                out() << "saved " << modalScreenshot << '\n';
            }
            if (cancelamento)
                cancelamento->B_Sair->Click();
        };
        button->click();
        QApplication::processEvents();
        dialogs.onModal = nullptr;
        if (!modalScreenshot.isEmpty() && !captured && click == clicks.last())
            rc = 1;
    }
    if (!afterScreenshot.isEmpty() && rc != 2) {
        rc |= window->grab().save(afterScreenshot) ? 0 : 1;
        out() << "saved " << afterScreenshot << '\n';
    }
    window.reset();
    host::releaseBusinessWindows();
    return rc;
}

int writeWindowList(const QString& file)
{
    const QByteArray texto = host::windowListMarkdown().toUtf8();
    if (file.isEmpty()) {
        out() << QString::fromUtf8(texto);
        return 0;
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size()) {
        out() << "could not write " << file << '\n';
        return 1;
    }
    out() << "wrote " << file << '\n';
    return 0;
}

// Installs the product on a new database of the shared server.
int setupServer(const QString& connection)
{
    if (connection.trimmed().isEmpty()) {
        out() << "setup-server needs the database's connection string, e.g. \"host=server dbname=talvo user=admin\"\n";
        return 2;
    }
    database::registerPackages();
    plsql::install();
    if (const std::string problem = oracle::deployedRolePasswordProblem(); !problem.empty()) {
        out() << "setup-server failed: " << QString::fromStdString(problem) << '\n';
        return 1;
    }
    if (oracle::deployedRolePassword().isEmpty())
        out() << "note: the password of the role TALVO_USER is not set in this deployment (setting "
                 "database/talvo_user_role_password); set it on every desktop before the product logs in\n";
    else if (qEnvironmentVariableIsEmpty("TALVO_ROLE_PASSWORD")) {
        // the settings keep it in clear, as ~/.pgpass keeps a login's: for their user's eyes only
        const QString settings = QSettings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo").fileName();
        if (QFileInfo(settings).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
            out() << "note: " << settings << " holds the role password and other users may read it: chmod 600 "
                  << settings << '\n';
    }
    oracle::ServerSetup setup;
    try {
        bool hadPassword = false;
        setup.connection = oracle::connectionWithoutPassword(connection.toStdString(), &hadPassword);
        if (hadPassword)
            out() << "the connection string carries a password: it is not used (keep passwords in ~/.pgpass)\n";
        setup.serverForms = database::serverRoutineForms();
        // the schema files built into the program (database/demo's resources)
        setup.applySchema = [](oracle::Connection& c) { oracle::applyServerSchema(c, ":/talvo/database/schema"); };
        setup.say = [](const std::string& line) {
            out() << QString::fromStdString(line) << '\n';
            out().flush();
        };
        oracle::setupServer(setup);
    } catch (const std::exception& e) {
        out() << "setup-server failed: " << e.what() << '\n';
        out().flush();
        return 1;
    }
    return 0;
}

// Gives a copied database of the shared server an identity of its own.
int reidentifyServer(const QString& connection)
{
    if (connection.trimmed().isEmpty()) {
        out() << "reidentify-server needs the database's connection string, e.g. \"host=server dbname=talvo user=admin\"\n";
        return 2;
    }
    try {
        bool hadPassword = false;
        const std::string conninfo = oracle::connectionWithoutPassword(connection.toStdString(), &hadPassword);
        if (hadPassword)
            out() << "the connection string carries a password: it is not used (keep passwords in ~/.pgpass)\n";
        oracle::reidentifyServer(conninfo, [](const std::string& line) {
            out() << QString::fromStdString(line) << '\n';
            out().flush();
        });
    } catch (const std::exception& e) {
        out() << "reidentify-server failed: " << e.what() << '\n';
        out().flush();
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display (a server, CI) the window system is the offscreen one.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("talvo-host");
    talvo::finance::RegistraJanelaBoletos();

    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in ERP host for the patchmod_2 and patchmod plug-ins");
    parser.addHelpOption();
    parser.addPositionalArgument("command", "run | exports | open | show | print | windows | setup-server | reidentify-server (none: the window)");
    QCommandLineOption pluginsOpt("plugins", "Folder of the plug-in libraries.", "dir");
    QCommandLineOption dataOpt("data", "Folder of the embedded database.", "dir");
    QCommandLineOption targetOpt("target", "Database: embedded (a file in --data) or postgres (--connection).",
                                 "target");
    QCommandLineOption connectionOpt("connection",
                                     "libpq connection string of the database server, without a password.", "string");
    QCommandLineOption masterOpt("master",
                                 "The master database of @MASTER: its libpq connection string, without a password "
                                 "(embedded: its file).", "string");
    QCommandLineOption linkOpt("link", "Another database link, NAME=STRING as --master gives the master; repeat for more.",
                               "name=string");
    QCommandLineOption shotOpt("screenshot", "Save the opened window as PNG.", "file");
    QCommandLineOption outOpt("out", "File the print command writes.", "file");
    QCommandLineOption clickOpt("click", "Button of the shown window to click.", "name");
    QCommandLineOption modalShotOpt("modal-screenshot", "Save the modal window the click opens as PNG.", "file");
    QCommandLineOption afterShotOpt("after-screenshot", "Save the shown window as PNG once the clicks are done.", "file");
    QCommandLineOption formatOpt("format", "Output of the print command: text, escp or pdf.", "format", "text");
    QCommandLineOption languageOpt("language", "Language handed to the plug-ins: 1 Portuguese, 2 Spanish, 3 English.",
                                   "n", "1");
    QCommandLineOption companyOpt("company", "Current company of the session.", "code", "1");
    QCommandLineOption userOpt("user", "User of the session, handed over to the plug-ins (on the database server: the login's).", "name");
    QCommandLineOption loadOpt("load", "Load of the billing window (the invoiced-notes window).", "n", "1");
    QCommandLineOption answerOpt("answer",
                                 "Button that answers the next question of a headless run (yes, no, ok, cancel, ...); "
                                 "repeat for later questions. Unscripted questions are answered Cancel or No.",
                                 "button");
    QCommandLineOption noteOpt("note", "Note (sequencial_nota_saida) of the load the print command prints (of a "
                               "certificate or guide: the stand-alone invoice, 91 when none is given); repeat "
                               "for more. None: every note of the load neither cancelled nor denied.", "id");
    QCommandLineOption numberOpt("number", "First form number the print command types, as the number dialog takes it.",
                                 "n");
    QCommandLineOption returnOpt("return", "Return (id_devolucao_cliente) the print command prints from the return-notes "
                                 "window; repeat for more; the first is the window's current one.", "id");
    QCommandLineOption propertyOpt("property", "Rural property of the return-notes window for the print command.", "id");
    QCommandLineOption methodOpt("billing-method",
                                 "Billing calculation method (METODO_A, METODO_B, METODO_C, ...) stored in the embedded "
                                 "database's configuration before the command runs, to see the layouts that depend on it.",
                                 "method");
    // What the clerk types in the certificate window of a certificate or guide print.
    QCommandLineOption transportOpt("transport", "Means of transport typed in the certificate window.", "text");
    QCommandLineOption plateOpt("plate", "Vehicle plate typed in the certificate window.", "text");
    QCommandLineOption sealOpt("seal", "Seal number typed in the certificate window.", "text");
    QCommandLineOption sealTimeOpt("seal-time", "Seal time typed in the certificate window, HH:MM.", "time");
    QCommandLineOption observationOpt("observation", "Observation typed in the certificate window.", "text");
    QCommandLineOption demoServicesOpt("demo-services",
                                       "Start the fake document manager (built with the tests) on 127.0.0.1 over the "
                                       "embedded database, for the manager-mode windows; it stops with the host.");
    QCommandLineOption reasonOpt("reason", "Reason typed in a cancellation window a click of show opens (it is "
                                 "then confirmed).", "text");
    parser.addOption(demoServicesOpt);
    parser.addOption(reasonOpt);
    parser.addOptions({noteOpt, numberOpt, returnOpt, propertyOpt, methodOpt, transportOpt, plateOpt, sealOpt, sealTimeOpt,
                       observationOpt});
    parser.addOptions(
        {pluginsOpt, dataOpt, targetOpt, connectionOpt, masterOpt, linkOpt, shotOpt, outOpt, formatOpt, clickOpt, modalShotOpt, afterShotOpt, languageOpt, companyOpt, userOpt, answerOpt, loadOpt});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    // The server's password, when ~/.pgpass has none: asked in a dialog by the window,
    // on the terminal by the commands.
    oracle::setPasswordPrompt(command.isEmpty() ? host::dialogPassword : host::terminalPassword);
    if (command == "setup-server")
        return setupServer(args.value(1));
    if (command == "reidentify-server")
        return reidentifyServer(args.value(1));
    if (command == "windows")
        return writeWindowList(parser.value(outOpt));

    host::HostOptions options;
    try {
        host::readDatabaseSettings(options);
        if (parser.isSet(targetOpt)) {
            const auto target = oracle::targetNamed(parser.value(targetOpt).toStdString());
            if (!target) {
                out() << "unknown target " << parser.value(targetOpt) << " (embedded or postgres)\n";
                return 2;
            }
            options.target = *target;
        }
        if (parser.isSet(connectionOpt))
            options.connection = parser.value(connectionOpt);
        if (parser.isSet(masterOpt))
            options.master = parser.value(masterOpt);
        for (const QString& link : parser.values(linkOpt)) {
            const qsizetype at = link.indexOf('=');
            if (at <= 0) {
                out() << "--link needs NAME=STRING, not " << link << '\n';
                return 2;
            }
            options.links[link.left(at).trimmed().toUpper()] = link.mid(at + 1);
        }
    } catch (const std::exception& e) {
        out() << "error: " << e.what() << '\n';
        return 1;
    }
    options.pluginDir = parser.value(pluginsOpt);
    options.dataDir = parser.value(dataOpt);
    if (options.dataDir.isEmpty())
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(options.dataDir);
    options.language = parser.value(languageOpt).toInt();
    // The host's own texts (message boxes) are in the language it hands over.
    ui::processLibrary().language().setActiveLanguage(options.language);
    // Qt's own texts too: the buttons of its dialogs, the calendar's months and days.
    ui::applyQtLanguage(options.language);
    options.company = parser.value(companyOpt).toInt();
    options.user = parser.value(userOpt).trimmed().toUpper();
    host::setBillingLoad(parser.value(loadOpt).toInt());

    std::optional<host::Host> host;
    try {
        host.emplace(options, [](const QString& line) { out() << line << '\n'; out().flush(); });
    } catch (const std::exception& e) {
        out() << "error: " << e.what() << '\n';
        return 1;
    }
    host::Host& h = *host;
    if (parser.isSet(methodOpt)) {
        const QString metodo = parser.value(methodOpt).trimmed().toUpper();
        if (!QRegularExpression(QStringLiteral("^METODO_[A-Z]$")).match(metodo).hasMatch()) {
            out() << "unknown billing method " << parser.value(methodOpt) << " (METODO_A, METODO_B, ...)\n";
            return 2;
        }
        // A demo switch: the shared server's configuration is its administrators' business.
        if (options.target != oracle::Target::Embedded || !h.connection()) {
            out() << "--billing-method changes the embedded database only\n";
            return 2;
        }
        auto st = h.connection()->prepare("update talvo.config_talvo set calculo_faturamento = ?1");
        st->bind(1, metodo);
        st->step();
    }

    std::unique_ptr<host::DemoServices> demoServices;
    if (parser.isSet(demoServicesOpt)) {
        if (options.target != oracle::Target::Embedded) {
            out() << "--demo-services works on the embedded database only\n";
            return 2;
        }
        QString error;
        demoServices = host::DemoServices::start(QCoreApplication::applicationDirPath(), h.databaseFile(), error);
        if (!demoServices) {
            out() << "error: " << error << '\n';
            return 1;
        }
        out() << demoServices->banner() << '\n';
        out().flush();
    }

    host::HeadlessDialogs headless([](const QString& line) { out() << line << '\n'; out().flush(); });
    headless.scriptAnswers(parser.values(answerOpt));
    std::optional<ui::ScopedDialogBackend> noDialogs;
    if (!command.isEmpty())
        noDialogs.emplace(headless);
    try {
        if (command == "run")
            return runMainJob(h);
        if (command == "exports")
            return listExports(h);
        if (command == "open")
            return openWindow(h, args.value(1), parser.value(shotOpt));
        if (command == "show")
            return showBusinessWindow(h, headless, args.value(1), parser.value(shotOpt), parser.values(clickOpt),
                                      parser.value(modalShotOpt), parser.value(afterShotOpt), parser.value(reasonOpt));
        if (command == "print") {
            host::CertificateTyping typing;
            const auto typed = [&parser](const QCommandLineOption& o) {
                return parser.isSet(o) ? std::optional<QString>(parser.value(o)) : std::nullopt;
            };
            typing.transport = typed(transportOpt);
            typing.plate = typed(plateOpt);
            typing.seal = typed(sealOpt);
            typing.observation = typed(observationOpt);
            if (parser.isSet(sealTimeOpt)) {
                const QTime hora = QTime::fromString(parser.value(sealTimeOpt), QStringLiteral("HH:mm"));
                if (!hora.isValid()) {
                    out() << "a seal time is HH:MM, not " << parser.value(sealTimeOpt) << '\n';
                    return 2;
                }
                typing.sealTime = hora;
            }
            return printDocument(h, args.value(1), parser.value(outOpt), parser.value(formatOpt), parser.values(noteOpt),
                                 parser.value(numberOpt), parser.values(returnOpt), parser.value(propertyOpt), typing);
        }
        if (!command.isEmpty()) {
            out() << "unknown command " << command << '\n';
            return 2;
        }
        ui::setExceptionHandler([](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                out() << "error: " << ex.what() << '\n';
            }
        });
        host::StartDialog start(h);
        if (start.exec() != QDialog::Accepted)
            return 0;
        int rc = 0;
        {
            // Closing the main window ends the session, whatever else is open.
            QApplication::setQuitOnLastWindowClosed(false);
            host::MainWindow window(h);
            QObject::connect(&window, &host::MainWindow::closed, &app, &QApplication::quit);
            window.show();
            rc = app.exec();
        }
        host::releaseBusinessWindows();
        h.unloadAll();
        return rc;
    } catch (const std::exception& e) {
        out() << "error: " << e.what() << '\n';
        out().flush();
        return 1;
    }
}
