#include "host/DemoServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QUuid>

namespace talvo::host {

namespace {
const char* const kProgram = "talvo-fake-edoc-manager";
// The line the program prints once the parameters point at it.
const char* const kReady = "apontados para esta porta";
}

namespace {
const char* const kRegistro = "plugboleto";
const char* const kChavesRegistro[] = {"base_producao", "base_homologacao", "base_api_producao", "base_api_homologacao",
                                       "ca_file", "cnpj_sh", "token_sh"};
} // namespace

// The registration client of every library in the process reads these settings on its first
// call: the fake for both environments, the bank-collection API under its prefix.
void DemoServices::apontaRegistroBoletos()
{
    static const QRegularExpression linha(QStringLiteral("Registro de boletos de teste em (\\S+) \\(CA ([^)]+)\\)"));
    const QRegularExpressionMatch m = linha.match(banner_);
    if (!m.hasMatch())
        return;
    QSettings s;
    s.beginGroup(QString::fromLatin1(kRegistro));
    for (const char* chave : kChavesRegistro)
        registroAnterior_.insert(QString::fromLatin1(chave), s.value(QString::fromLatin1(chave)));
    const QString base = m.captured(1);
    s.setValue(QStringLiteral("base_producao"), base);
    s.setValue(QStringLiteral("base_homologacao"), base);
    s.setValue(QStringLiteral("base_api_producao"), base + QStringLiteral("/banco"));
    s.setValue(QStringLiteral("base_api_homologacao"), base + QStringLiteral("/banco"));
    s.setValue(QStringLiteral("ca_file"), m.captured(2));
    s.setValue(QStringLiteral("cnpj_sh"), QStringLiteral("12345678000195"));
    // no token is built in: the fake takes any, so one is made for the session
    s.setValue(QStringLiteral("token_sh"), QUuid::createUuid().toString(QUuid::Id128));
}

DemoServices::~DemoServices()
{
    if (!registroAnterior_.isEmpty()) {
        QSettings s;
        s.beginGroup(QString::fromLatin1(kRegistro));
        for (auto it = registroAnterior_.cbegin(); it != registroAnterior_.cend(); ++it) {
            if (it.value().isValid())
                s.setValue(it.key(), it.value());
            else
                s.remove(it.key());
        }
    }
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(5000))
            process_->kill();
        process_->waitForFinished(2000);
    }
}

std::unique_ptr<DemoServices> DemoServices::start(const QString& programDir, const QString& databaseFile, QString& error)
{
    const QString program = QDir(programDir).filePath(QString::fromLatin1(kProgram));
    if (!QFileInfo(program).isExecutable()) {
        error = QStringLiteral("%1 não encontrado em %2: ele é construído com os testes (./scripts/test).")
                    .arg(QString::fromLatin1(kProgram), QDir::toNativeSeparators(programDir));
        return nullptr;
    }
    if (!QFileInfo(databaseFile).isFile()) {
        error = QStringLiteral("Os serviços de demonstração trabalham sobre o banco embutido; %1 não existe.")
                    .arg(databaseFile);
        return nullptr;
    }
    std::unique_ptr<DemoServices> services(new DemoServices);
    services->process_ = std::make_unique<QProcess>();
    QProcess& p = *services->process_;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // The kit installation of the native-mode window goes beside the host program.
    p.start(program, {databaseFile, QDir(programDir).absolutePath()});
    if (!p.waitForStarted(5000)) {
        error = QStringLiteral("%1 não iniciou: %2").arg(QString::fromLatin1(kProgram), p.errorString());
        return nullptr;
    }
    QElapsedTimer relogio;
    relogio.start();
    QString saida;
    while (!saida.contains(QLatin1String(kReady))) {
        if (p.state() == QProcess::NotRunning || relogio.elapsed() > 20000) {
            error = QStringLiteral("%1 não apontou os parâmetros: %2")
                        .arg(QString::fromLatin1(kProgram),
                             QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
            return nullptr;
        }
        p.waitForReadyRead(200);
        saida += QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    services->banner_ = saida.trimmed();
    services->apontaRegistroBoletos();
    return services;
}

} // namespace talvo::host
