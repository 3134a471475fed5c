#include "host/DemoServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace talvo::host {

namespace {
const char* const kProgram = "talvo-fake-edoc-manager";
// The line the program prints once the parameters point at it.
const char* const kReady = "apontados para esta porta";
}

DemoServices::~DemoServices()
{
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
    return services;
}

} // namespace talvo::host
