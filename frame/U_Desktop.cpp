#include "frame/U_Desktop.h"

#include "frame/PlanilhaGrid.h"
#include "frame/U_Utilitarios.h"
#include "platform/dataaware/FieldBinder.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

#include <cxxabi.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace talvo::frame {

namespace {

// ---------------------------------------------------------------- class names

QString semNamespace(QString nome)
{
    const qsizetype fim = nome.indexOf(QLatin1Char('<'));
    if (fim >= 0)
        nome.truncate(fim);
    const qsizetype ultimo = nome.lastIndexOf(QLatin1String("::"));
    return ultimo >= 0 ? nome.mid(ultimo + 2) : nome;
}

// The object's own class, also for classes without a meta-object of their own.
QString classeExata(const QObject* objeto)
{
    const char* mangled = typeid(*objeto).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return semNamespace(QString::fromLatin1(status == 0 && nome ? nome.get() : mangled));
}

bool classeEm(const QString& classe, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (classe == QLatin1String(n))
            return true;
    return false;
}

// The class or one of its ancestors, by name.
bool herdaDe(const QObject* objeto, std::initializer_list<const char*> nomes)
{
    if (classeEm(classeExata(objeto), nomes))
        return true;
    for (const QMetaObject* m = objeto->metaObject(); m; m = m->superClass())
        if (classeEm(semNamespace(QString::fromLatin1(m->className())), nomes))
            return true;
    return false;
}

bool ehGrupoRadio(const QObject* w)
{
    return herdaDe(w, {"TCustomRadioGroup", "TRadioGroup", "TDBRadioGroup", "TcxRadioGroup"});
}

bool ehGrupoRadioCxDB(const QObject* w) { return herdaDe(w, {"TcxDBRadioGroup"}); }

bool ehEdicaoTexto(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// An edit or a bound edit (descendants included); masked and numeric edits are other edits.
bool ehEditSimples(const QWidget* w)
{
    if (herdaDe(w, {"TDBEdit"}))
        return true;
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    return edit && edit->inputMask().isEmpty() && !herdaDe(w, {"TDBNumEdit", "TNumEdit"});
}

// Controls are never entered: their inner widgets (a date box's edit, a memo's
// scroll bars) are theirs.
bool ehControle(const QWidget* w)
{
    return ehEdicaoTexto(w) || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QProgressBar*>(w) || ehGrupoRadio(w) ||
           ehGrupoRadioCxDB(w);
}

// The controls a container holds, as its user sees them: the pages of a page
// control, the content of a scroll box.
QList<QWidget*> controlesDiretos(QWidget* container)
{
    QList<QWidget*> lista;
    if (auto* paginas = qobject_cast<QTabWidget*>(container)) {
        for (int i = 0; i < paginas->count(); ++i)
            lista << paginas->widget(i);
        return lista;
    }
    if (auto* rolagem = qobject_cast<QScrollArea*>(container))
        return rolagem->widget() ? controlesDiretos(rolagem->widget()) : lista;
    for (QWidget* filho : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!filho->isWindow() && !qobject_cast<QSplitterHandle*>(filho))
            lista << filho;
    return lista;
}

// ---------------------------------------------------------------- looks

void somenteLeitura(QWidget* w, bool ligado)
{
    // A bound control is read-only through its binder, which keeps it so when its
    // dataset changes state.
    if (auto* binder = w->findChild<dataaware::FieldBinder*>(QString(), Qt::FindDirectChildrenOnly)) {
        binder->setReadOnly(ligado);
        return;
    }
    const QMetaObject* m = w->metaObject();
    for (const char* nome : {"readOnly", "ReadOnly"})
        if (m->indexOfProperty(nome) >= 0) {
            w->setProperty(nome, ligado);
            return;
        }
}

void cor(QWidget* w, const QColor& c)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Base, c);
    w->setPalette(paleta);
}

void ordemTab(QWidget* w, bool dentro)
{
    // Out of the tab order, still reachable with the mouse.
    w->setFocusPolicy(dentro ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---------------------------------------------------------------- processes

// Waits for a started process with the windows kept responsive; stops waiting when
// the application is closing.
void aguarda(QProcess& processo)
{
    while (processo.state() != QProcess::NotRunning && !QCoreApplication::closingDown()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        processo.waitForFinished(50);
    }
}

const char* const kArquivosPdf[] = {"PDFSplitMerge.DLL", "pdfkit.dll"};

QString programaMesclagem() { return QStandardPaths::findExecutable(QStringLiteral("qpdf")); }

} // namespace

// ---------------------------------------------------------------- controls

void HabilitaControles(QWidget* container, bool habilitado)
{
    if (!container)
        return;
    for (QWidget* w : controlesDiretos(container)) {
        if (!ehControle(w))
            HabilitaControles(w, habilitado);
        // Through the binder for a bound edit, which redraws it on every record.
        if (ehEditSimples(w))
            somenteLeitura(w, !habilitado);
        else if (ehEdicaoTexto(w) || (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QRadioButton*>(w)) ||
                 qobject_cast<QAbstractSpinBox*>(w) || ehGrupoRadio(w) || ehGrupoRadioCxDB(w) ||
                 herdaDe(w, {"TDBLookupComboBox", "TcxGrid"}))
            w->setEnabled(habilitado);
    }
}

void AlteraEdicaoControles(QWidget* container, int modo)
{
    if (!container)
        return;
    for (QWidget* w : controlesDiretos(container)) {
        if (!ehControle(w) && controlesDiretos(w).size() >= 2)
            AlteraEdicaoControles(w, modo);
        else if (ehEdicaoTexto(w))
            AlteraEdicaoControle(w, modo);
        else if (ehGrupoRadioCxDB(w))
            somenteLeitura(w, modo == 0);
        else if (qobject_cast<QAbstractButton*>(w) || ehGrupoRadio(w))
            w->setEnabled(modo == 1);
        else if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
            AlteraEdicaoControle(w, modo);
    }
}

void AlteraEdicaoControle(QWidget* controle, int editavel)
{
    if (!controle)
        return;
    const QString classe = classeExata(controle);
    const bool pode = editavel != 0;
    const bool memo = classeEm(classe, {"QPlainTextEdit", "QTextEdit", "TMemo", "TDBMemo"});
    if (memo || classeEm(classe, {"QLineEdit", "TEdit", "TDBEdit", "TDBLookupComboBox", "TDBDateEdit", "TDBComboBox"})) {
        if (pode)
            controle->setEnabled(true);
        somenteLeitura(controle, !pode);
        // A read-only memo stays in the tab order so its text can be scrolled.
        ordemTab(controle, pode || memo);
        cor(controle, pode ? clWhite : clMenu);
    } else if (classeEm(classe, {"QDateEdit", "TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit"})) {
        if (pode)
            controle->setEnabled(true);
        somenteLeitura(controle, !pode);
        ordemTab(controle, pode);
        cor(controle, pode ? clWhite : clMenu);
    } else if (classe == QLatin1String("TcxDBMemo")) {
        somenteLeitura(controle, !pode);
        cor(controle, pode ? clWhite : clMenu);
    }
}

void AlteraEdicao(QWidget* controle, bool editavel)
{
    AlteraEdicaoControle(controle, editavel ? 1 : 0);
}

// ---------------------------------------------------------------- terminal

QString NomeEstacao()
{
    const QString cliente = RetiraEspacos(qEnvironmentVariable("ClientName"));
    const bool usaComputador = cliente.isEmpty() || cliente == QLatin1String("Console") ||
                               cliente == QLatin1String("MS Sans Serif") || cliente.size() < 4 ||
                               cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0xFF));
    if (!usaComputador)
        return cliente.toUpper();
    // The computer name is the host name without its domain, as long as the
    // 15 characters a Windows computer name holds.
    QString computador = QSysInfo::machineHostName();
    const qsizetype ponto = computador.indexOf(QLatin1Char('.'));
    if (ponto > 0)
        computador.truncate(ponto);
    return computador.left(15).toUpper();
}

// ---------------------------------------------------------------- grid export

QString EscolheArquivoExportacao()
{
    ui::FileDialog dialogo(ui::FileRequest::Save);
    dialogo.setTitle(QStringLiteral("Exportar dados do grid"));
    dialogo.setFilter(QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
    dialogo.setDefaultExt(QStringLiteral("Null"));
    if (!dialogo.Execute())
        return {};
    const QString arquivo = dialogo.FileName();
    if (QFileInfo::exists(arquivo) &&
        ui::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), ui::mtConfirmation,
                       ui::mbYesNo) == ui::mrNo)
        return {};
    return arquivo;
}

void ExportaGridExcel(QAbstractItemView* grid)
{
    const QString arquivo = EscolheArquivoExportacao();
    if (arquivo.isEmpty())
        return;
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    if (extensao != QLatin1String("XLS") && extensao != QLatin1String("XLSX"))
        throw std::runtime_error("Extensão de arquivo não suportada!");
    PlanilhaGrid planilha = grid ? planilhaDoGrid(*grid) : PlanilhaGrid{};
    planilha.nomeAba = QFileInfo(arquivo).completeBaseName();
    if (extensao == QLatin1String("XLS"))
        GravaPlanilhaXls(planilha, arquivo);
    else
        GravaPlanilhaXlsx(planilha, arquivo);
    ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), ui::mtInformation, {ui::mbOK});
}

// ---------------------------------------------------------------- files and programs

bool AbreArquivo(const QString& arquivo)
{
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return false;
    const QString caminho = QFileInfo(arquivo).absoluteFilePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) {
        // The window has already said it is opening the file: say that nothing will.
        ui::MessageDlg(ui::pick(QStringLiteral("Não foi possível abrir o arquivo %1: nenhum programa deste computador "
                                               "abre arquivos deste tipo."),
                                QStringLiteral("No fue posible abrir el archivo %1: ningún programa de este equipo "
                                               "abre archivos de este tipo."),
                                QStringLiteral("The file %1 could not be opened: no program on this computer opens "
                                               "files of this kind."))
                           .arg(QDir::toNativeSeparators(caminho)),
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    return true;
}

bool ImprimeArquivo(const QString& arquivo)
{
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return false;
    // An absolute path never reads as an option of lp.
    QProcess::startDetached(QStringLiteral("lp"), {QFileInfo(arquivo).absoluteFilePath()});
    return true;
}

bool ExecutaComoAdministrador(const QString& programa, const QString& parametros)
{
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(QProcess::splitCommand(parametros));
    processo.start();
    if (!processo.waitForStarted())
        return false;
    aguarda(processo);
    return true;
}

void RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registrar, quint8 exibeMensagem)
{
    try {
        QLibrary lib(biblioteca);
        if (!lib.load())
            return;
        lib.unload();
        if (exibeMensagem == 1)
            ui::MessageDlg(QStringLiteral("DLL %1 registrada com sucesso!").arg(biblioteca), ui::mtInformation,
                           {ui::mbOK});
    } catch (const std::exception& erro) {
        ui::MessageDlg(QStringLiteral("Atenção não foi possível registrar a DLL %1").arg(biblioteca) +
                           QLatin1Char('\r') + QString::fromUtf8(erro.what()),
                       ui::mtError, {ui::mbOK});
    }
}

QString PastaSistema()
{
    return QStringLiteral("/usr/bin");
}

QString PastaEspecial(int csidl)
{
    auto local = [](QStandardPaths::StandardLocation l) { return QStandardPaths::writableLocation(l); };
    switch (csidl & 0xFF) { // the high bits are flags (CSIDL_FLAG_CREATE, ...)
    case 0x00: // CSIDL_DESKTOP
    case 0x10: // CSIDL_DESKTOPDIRECTORY
        return local(QStandardPaths::DesktopLocation);
    case 0x05: // CSIDL_PERSONAL
        return local(QStandardPaths::DocumentsLocation);
    case 0x1A: // CSIDL_APPDATA
    case 0x1C: // CSIDL_LOCAL_APPDATA
    case 0x23: // CSIDL_COMMON_APPDATA
        return local(QStandardPaths::GenericDataLocation);
    case 0x25: // CSIDL_SYSTEM
        return PastaSistema();
    case 0x28: // CSIDL_PROFILE
        return local(QStandardPaths::HomeLocation);
    default:
        return {};
    }
}

QString PastaDadosComuns()
{
    return PastaEspecial(0x23);
}

QString CaminhoRegsvr32()
{
    const QString caminho = PastaSistema() + QStringLiteral("/regsvr32.exe");
    return QFileInfo::exists(caminho) ? caminho : QString();
}

void InstalaDLLsPDF(quint8 exibeMensagem)
{
    const QString origem = QCoreApplication::applicationDirPath();
    const QString destino = PastaDadosComuns() + QStringLiteral("/Mervane");
    QDir().mkpath(destino);
    // QFile::copy never replaces an existing file.
    QFile::copy(origem + QStringLiteral("/PDFSplitMerge.DLL"), destino + QStringLiteral("/PDFSplitMerge.DLL"));
    QFile::copy(origem + QStringLiteral("/pdfkit.dll"), destino + QStringLiteral("/pdfkit.DLL"));
    RegistraDLL(CaminhoRegsvr32(), destino + QStringLiteral("/PDFSplitMerge.DLL"), true, exibeMensagem);
}

bool DLLDisponivel(const QString& biblioteca)
{
    for (const char* arquivo : kArquivosPdf)
        if (biblioteca.compare(QLatin1String(arquivo), Qt::CaseInsensitive) == 0)
            return !programaMesclagem().isEmpty();
    QLibrary lib(biblioteca);
    if (!lib.load())
        return false;
    lib.unload();
    return true;
}

QString MesclaPDF(const QStringList& arquivos, const QString& nomeSaida)
{
    // The name comes from the caller; it must not lead out of the temporary folder.
    if (nomeSaida.isEmpty() || nomeSaida == QLatin1String(".") || nomeSaida == QLatin1String("..") ||
        nomeSaida.contains(QLatin1Char('/')) || nomeSaida.contains(QLatin1Char('\\')))
        throw std::runtime_error(QStringLiteral("Nome de arquivo inválido para a mesclagem de PDF: \"%1\"")
                                     .arg(nomeSaida)
                                     .toStdString());
    if (arquivos.isEmpty())
        throw std::runtime_error("Nenhum arquivo PDF informado para a mesclagem.");
    const QString programa = programaMesclagem();
    if (programa.isEmpty())
        throw std::runtime_error("O programa de mesclagem de PDF (qpdf) não está instalado.");

    const QString saida = QDir::tempPath() + QLatin1Char('/') + nomeSaida;
    // Absolute paths: a file name can never be taken for an option or a page range.
    QStringList argumentos{QStringLiteral("--empty"), QStringLiteral("--pages")};
    for (const QString& arquivo : arquivos)
        argumentos << QFileInfo(arquivo).absoluteFilePath();
    argumentos << QStringLiteral("--") << saida;

    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForStarted())
        throw std::runtime_error(
            QStringLiteral("Não foi possível executar %1: %2").arg(programa, processo.errorString()).toStdString());
    aguarda(processo);
    if (processo.state() != QProcess::NotRunning) {
        processo.kill();
        processo.waitForFinished();
        throw std::runtime_error("A mesclagem de PDF foi interrompida.");
    }
    // qpdf: 0 done, 3 done with warnings, anything else failed.
    const int codigo = processo.exitCode();
    if (processo.exitStatus() != QProcess::NormalExit || (codigo != 0 && codigo != 3))
        throw std::runtime_error(QStringLiteral("Erro ao mesclar os arquivos PDF: %1")
                                     .arg(QString::fromLocal8Bit(processo.readAllStandardError()).trimmed())
                                     .toStdString());
    return saida;
}

// ---------------------------------------------------------------- windows

void FechaConsultasForm(QObject* janela)
{
    if (!janela)
        return;
    for (QObject* filho : janela->children())
        if (auto* consulta = qobject_cast<db::Query*>(filho); consulta && consulta->Active())
            consulta->Close();
}

} // namespace talvo::frame
