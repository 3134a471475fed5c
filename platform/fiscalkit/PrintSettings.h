#pragma once
// The print settings of each kind of document, with the values the factory gives them, and
// the printers the kit prints on.

#include <QString>
#include <QStringList>

#include <memory>

namespace talvo::report {
class Document;
}

namespace talvo::fiscalkit {

// Accepted for the factory; the windows mail after authorisation themselves.
enum TEntregaXML { exNenhum, exEmail };

struct DanfeSettings {
    QString LogotipoEmitente;  // a missing file prints without a logo
    QString FraseContingencia = QStringLiteral("Danfe em contingência - Impresso em decorrência de problemas técnicos");
    QString FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    int QtdeCopias = 1;
    QString LineDelimiter = QStringLiteral("|");
    int InfCplMaxCol = 68;
    int InfCplMaxRow = 7;
    bool ImprimirDuplicata = true;
    bool ImprimirLocalRetiradaEntrega = true;
    bool ImprimirVolume = false;
    bool ImprimirUnidadeTributada = false;
    bool ImprimirObsCont = false;
};

struct DanfceSettings {
    QString LogotipoEmitente;
    QString FraseContingencia = QStringLiteral("EMITIDA EM CONTINGÊNCIA");
    QString FraseHomologacao = QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    int QtdeCopias = 1;
};

struct DacteSettings {
    QString LogotipoEmitente;
    QString ModeloRetrato = QStringLiteral("retrato.rtm");
    QString ModeloPaisagem = QStringLiteral("paisagem.rtm");
    QString ModeloRetratoSimplificado = QStringLiteral("retratosimplificado.rtm");
    QString ModeloPaisagemSimplificado = QStringLiteral("paisagemsimplificado.rtm");
    QString ModeloRTMCCe = QStringLiteral("modeloCCe.rtm");
    QString FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    QString FraseContingencia = QStringLiteral("DACTE em Contingência - impresso em decorrência de problemas técnicos");
    int QtdeCopias = 1;
};

struct DAMDFESettings {
    QString LogotipoEmitente;
    QString FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    QString FraseContingencia = QStringLiteral("DAMDFE em Contingência - impresso em decorrência de problemas técnicos");
    int QtdeCopias = 1;
    QString LineDelimiter = QStringLiteral("|");
    bool ImprimirComposicaoCarga = false;
    bool ImprimirUFsPercurso = false;
};

// Where the kit's printouts go. The default one prints through Qt's printers; tests put
// their own in place.
class KitPrinters {
public:
    virtual ~KitPrinters();
    virtual QStringList names() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultName() const = 0;
    virtual void print(const report::Document& document, const QString& printer, int copies) = 0;
};

// Replaces the printers (nullptr: the system's again); returns the previous ones.
std::unique_ptr<KitPrinters> setKitPrinters(std::unique_ptr<KitPrinters> printers);

} // namespace talvo::fiscalkit
