#pragma once
// Client of the bank-slip registration service: registration of titles, consult of a
// registered slip with its PDF stored on the title, one PDF for a batch of titles, and
// the discard of a slip in failure. No window: callers pass their datasets and, for the
// on-screen log, anything that takes coloured lines (MemoPlugBoleto). Every call blocks
// until its exchanges have ended.
//
// The addresses and the software house's credentials are settings (group "plugboleto"
// of the application's settings: base_producao, base_homologacao, base_api_producao,
// base_api_homologacao, cnpj_sh, token_sh, cnpj_cedente, and ca_file: the authority
// the service's certificate is checked against when not the system's). Every base must be HTTPS:
// the requests carry the access token and the customers' data. The token never reaches
// a log, a message or the exchange log.

#include "finance/receivables/slips/UDeDadosParaJSON.h"
#include "platform/json/Json.h"
#include "platform/net/HttpTypes.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace talvo::db {
class DataSet;
class Query;
} // namespace talvo::db

namespace talvo::net {
class HttpClient;
}

namespace talvo::finance {

struct ConfiguracaoPlugBoleto {
    QString baseProducao;        // registration service
    QString baseHomologacao;
    QString baseApiProducao;     // the provider's bank-collection API (PDF download)
    QString baseApiHomologacao;
    QString cnpjSh;              // software house's tax number, 14 digits
    QString tokenSh;             // software house's access token
    QString cnpjCedente;         // payee tax number when the dataset carries none
    net::HttpSettings http = net::HttpSettings::fromApplicationSettings();

    static ConfiguracaoPlugBoleto fromApplicationSettings();
};

// The configuration the operations use; read from the settings on first use. Tests
// and the host set their own.
const ConfiguracaoPlugBoleto& ConfiguracaoAtualPlugBoleto();
void DefineConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& configuracao);

// Takes the lines of an operation (the on-screen log of the calling window).
class MemoPlugBoleto {
public:
    virtual ~MemoPlugBoleto() = default;
    virtual void EscreveMensagem(const QString& texto, const QColor& cor) = 0;
};

// A failure of the service or of its reply.
class PlugBoletoError : public std::runtime_error {
public:
    explicit PlugBoletoError(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

class TServicosPlugBoleto {
public:
    explicit TServicosPlugBoleto(const ConfiguracaoPlugBoleto& configuracao = ConfiguracaoAtualPlugBoleto())
        : m_cfg(configuracao)
    {
    }

    QString Producao;  // "1": production; anything else: homologation

    QString IncluiServicoBoleto() const;
    QString ConsultaBoleto() const;
    QString DescartaServicoBoleto() const;
    QString SolicitandoPDF() const;
    QString ProtocoloPDF() const;
    QString ConsultaRemessaAlteracao() const;
    QString ConsultaRemessaBaixa() const;
    QString GeraArquivoRemessa() const;
    QString GeraArquivoRemessaAlteracao() const;
    QString GeraArquivoRemessaBaixa() const;
    QString IncluiContaCorrente() const;
    QString AlteraContaCorrente() const;
    QString IncluiConvenioConta() const;
    QString AlteraConvenioConta() const;
    QString UploadArquivoRetornoRemessa() const;
    QString ConsultaArquivoRetornoRemessa() const;

private:
    QString servico(const char* caminho) const;
    QString api(const char* caminho) const;
    ConfiguracaoPlugBoleto m_cfg;
};

// One exchange of one title, as the exchange log keeps it.
struct tLogBoleto {
    double sequencial_ttulo_receber = 0;
    QString json_envio;
    QString json_retorno;
    QString resultado;
    QString mensagem;
};

// A request client of the service: content type, the three headers of the current row
// of the dataset, the configured TLS and time-outs.
class ClientePlugBoleto {
public:
    explicit ClientePlugBoleto(const db::DataSet& dados, const ConfiguracaoPlugBoleto& cfg = ConfiguracaoAtualPlugBoleto());
    ~ClientePlugBoleto();
    // The headers of the current row (cnpj-cedente follows the row's CNPJ).
    void AtualizaCabecalhos(const db::DataSet& dados);
    net::HttpResponse get(const QString& url);
    net::HttpResponse post(const QString& url, const QString& corpo);
    const net::HttpHeaders& cabecalhos() const { return m_cabecalhos; }

private:
    ConfiguracaoPlugBoleto m_cfg;
    std::unique_ptr<net::HttpClient> m_http;
    net::HttpHeaders m_cabecalhos;
};

std::unique_ptr<ClientePlugBoleto> CriaHttpPlugBoleto(const db::DataSet& DataSet);
void DefineAmbientePlugBoleto(const db::DataSet& DataSet, TServicosPlugBoleto& Servico);
// An operation's environment and payee are those of its first row: a dataset with a row
// to be requested (Requisitado) that differs in either is refused before any request,
// naming its titles. Leaves the dataset on its first row.
void VerificaAmbienteUnicoPlugBoleto(db::DataSet& DataSet, const std::function<bool(const db::DataSet&)>& Requisitado);

// Registration (inclusion) of every title of Titulos without an integration id.
// With Memo: lines go to it and nothing is raised for refusals; without: 400 and 403
// show a box each, other refusals are raised at the end as one error.
void EnviarBoletosPlugBoleto(db::DataSet& Titulos, db::Query& ObservacaoBanco, MemoPlugBoleto* Memo);
QString MontaJsonBoletos(db::DataSet* Titulos, const ListaCampos& Lista, db::Query& ObservacaoBanco);
// The message lines of an observation text: at most eight sentences ending in ".".
QStringList LinhasMensagemBoleto(const QString& observacao);
void GravaLogPlugBoleto(const QString& Json, const QString& JsonRetorno, const QString& Mensagem,
                        const QString& Resultado, double Titulo);
void GravaIntegracaoPlugBoleto(const QString& IdIntegracao, int Titulo, const QString& TipoRemessa);
QString BuscaTipoRemessaConta(double Conta);
void EscreveMensagemMemo(MemoPlugBoleto* Memo, const QString& Texto, const QColor& Cor);

QString LeResultadoPlugBoleto(const json::Json& Resposta);
QString LeIdIntegracaoSucesso(const json::Json& Resposta);
QString LeIdIntegracaoFalha(const json::Json& Resposta);
QString LeMensagemErroPlugBoleto(const QString& Resposta);

// Consult, PDF and discard.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

void ConsultarBoletoPlugBoleto(db::DataSet& DataSet, const QString& Origem, const QString& Modo,
                               const QString& Justificativa);
// What the batch PDF does with the saved file for "Print" and "Open" (the desktop's
// programs by default).
using EntregaArquivo = std::function<bool(const QString& arquivo)>;
void DefineEntregaPdfPlugBoleto(EntregaArquivo imprime, EntregaArquivo abre);
void SolicitarPdfBoletosPlugBoleto(db::Query& Query, const QString& Modo, MemoPlugBoleto* Memo, const QString& Pasta);
void DescartarBoletoPlugBoleto(const db::DataSet& DataSet, const QString& IdIntegracao);
QString MontaJsonSolicitacaoPdf(const db::DataSet* DataSet, const ListaCampos& Lista, const QStringList& Ids);
QString LeProtocoloPlugBoleto(const QString& Reply);
void InsereTituloReceberBoleto(const TDadosBoleto& Dados, const QString& Origem, const QString& Justificativa);
bool SituacaoPermitePdf(const QString& Situacao);
// The stored file name of a slip: "pb_<dd-mm-yyyy>_<id>.pdf", the id kept to the
// characters a file name may safely carry.
QString NomeArquivoPlugBoleto(const QDate& data, const QString& idIntegracao);

} // namespace talvo::finance
