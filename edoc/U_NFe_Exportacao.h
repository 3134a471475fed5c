#pragma once
// One run of the NF-e text export, without widgets: the notes requested, the NF-e
// ids under key 2, the number each note gets, the text of every note, its archive
// row, the import file and the notes left without text. The window shows progress
// and messages around it; what the run reads and writes goes through FonteNFe.

#include "edoc/U_NFe_Layout.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace talvo::edoc {

struct DadosDanfeNFe;

struct ParametrosNFe {
    QString pastaDestino;     // PASTA_DESTINO_NFE
    int ambiente = 0;         // IDENTIFICACAO_AMBIENTE_NFE
    QString ip;               // IP_NFE, trimmed
    QString porta;            // PORTA_NFE, trimmed text
    int tipoEmissor = 0;      // TIPO_EMISSOR
    int imprimeDanfe = 0;     // IMPRIME_DANFE_CONFERENCIA
};

// A row of the requested-notes matrix: sequence, number, series, recipient.
struct NotaRequisitada {
    QString sequencia;
    QString nota;
    QString serie;
    QString destinatario;
};

class FonteNFe {
public:
    virtual ~FonteNFe() = default;
    virtual ParametrosNFe parametros() = 0;
    virtual void limpaChave(int chave) = 0;
    virtual void insereChave(int chave, const QVariant& valor) = 0;
    // The kind's note-list statement for one sequence; nothing when the note is not found.
    virtual std::optional<NotaRequisitada> notaRequisitada(const QString& tpnf, qint64 sequencia) = 0;
    // The kind's header statement over the notes under key 1, in its order.
    virtual QList<RegistroNFe> cabecalhos(const QString& tpnf) = 0;
    // Items, references and instalments of one note (`nfat`: the NF-e number chosen).
    virtual NotaNFeDados dadosNota(const QString& tpnf, const RegistroNFe& cabecalho, qint64 nfat) = 0;
    // The extra information appended to infCpl.
    virtual QString informacaoAdicional(const QString& tpnf, const NotaNFeDados& nota, int tipoEmissor) = 0;
    // Upserts the archive row of the note: "NOTA FISCAL|1|" + CR + text.
    virtual void arquivaTexto(const QString& tpnf, const QString& sequencia, const QString& texto) = 0;
    virtual QString usuarioBanco() = 0;
    virtual QDateTime dataServidor() = 0;
    // The conference DANFE's rows over the notes under key 2, and the company logo;
    // nothing by default.
    virtual void leDanfe(DadosDanfeNFe& dados) { (void)dados; }
    virtual QImage logotipo() { return {}; }
};

// A note that produced no text, with the reason when the layout refused it.
struct NotaSemArquivo {
    NotaRequisitada nota;
    QString motivo;
};

struct ResultadoExportacaoNFe {
    bool encontrouNotas = false;   // the header statement had rows
    QStringList idsNotaFiscal;     // the ids put under key 2
    QString nomeArquivo;           // emitter type 2: the file written, empty when none
    QString caminhoArquivo;
    QList<NotaSemArquivo> semArquivo;
};

// Progress: called once per note processed.
using ProgressoNFe = std::function<void(int feitas)>;

// Steps 1 to 11 of the run. Leaves key 2 filled (the conference report reads it);
// the caller clears it at the end. Raises on a failing statement or write.
ResultadoExportacaoNFe ExportaNFe(FonteNFe& fonte, const QList<qint64>& nronf, const QString& tpnf, double nfini,
                                  const ProgressoNFe& progresso = {});

// Kinds whose archive is the incoming-notes table.
bool ArquivoEntradaNFe(const QString& tpnf);

// The file name without the characters a file name cannot hold.
QString LimpaNomeArquivoNFe(const QString& texto);
QString NomeArquivoNFe(qint64 menor, qint64 maior, const QString& usuario, const QDateTime& data,
                       const QString& rotuloRomaneio);
// Writes the text in the Windows code page through a temporary file in the folder,
// renamed over the old file only when complete. Returns the full path; raises
// std::runtime_error with the reason when the folder or the write fails.
QString GravaArquivoNFe(const QString& pasta, const QString& nome, const QString& conteudo);

// "http://" + host + ":" + port + "/talvo-nfe/", or empty when the host is not a
// host name or address or the port not a number from 1 to 65535.
QString UrlEmissorWebNFe(const QString& ip, const QString& porta);

// Extra information, last steps: the kind's rows and texts cut to 4344 characters,
// then, for "A", "DE", "DS" with the file emitter, the reference text.
QString MontaInformacaoAdicionalNFe(const QString& tpnf, const QString& textoConsultas,
                                    const QList<RegistroNFe>& referencias, int tipoEmissor);

} // namespace talvo::edoc

namespace talvo::edoc {
// Hands the web emitter's page to the desktop opener; false, and nothing opened,
// when the parameters do not make a valid address.
using AbridorUrl = std::function<bool(const QString& url)>;
bool AbreEmissorWebNFe(const ParametrosNFe& parametros, const AbridorUrl& abridor);
} // namespace talvo::edoc
