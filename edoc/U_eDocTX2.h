#pragma once
// TX2, the text the document manager takes: one instruction or name=value per line,
// written from query rows whose column labels are the layout's field identifiers.
// The writer, the batch frame, the e-mail lines and the NF-e builder; where the rows
// come from is a FonteTX2NFe (the database, or a test's rows).

#include "edoc/U_eDocTipos.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::db {
class DataSet;
}

namespace talvo::edoc {

// One row of a TX2 query: labels and values in column order; the last column is the
// row's key and is never written.
struct LinhaTX2 {
    QStringList nomes;
    QVariantList valores;
};

// The value as one line: Null gives nothing (std::nullopt); lines trimmed and joined by
// single blanks, the whole trimmed.
std::optional<QString> valorTX2(const QVariant& valor);

// Every column but the last as name=value (escreverTagsTX2).
void escreverTagsTX2(QStringList& alvo, const LinhaTX2& linha);
void escreverTagsTX2(QStringList& alvo, db::DataSet& consulta);

// "NumLote=" + number, appended (incluirNumeroLote); the number is handed back.
qint64 incluirNumeroLote(QStringList& alvo, qint64 numero);
// Lines joined by CR LF, with one after the last.
QString textoTX2(const QStringList& linhas);

// Technical-responsible hash: standard Base64 of SHA-1(CSRT + access key).
QString hashCSRT(const QString& csrt, const QString& chaveAcesso);

struct EmailsNota {
    QString destinatarios;   // joined by ","
    QString numero;
    QString transportadoras; // joined by ","
};
void incluirEmailTX2NFe(QStringList& alvo, const EmailsNota& emails);
void incluirEmailTX2NFSe(QStringList& alvo, EmailsNota emails);

// An individual issuer may only use series 920 to 969.
void validaSerieEmitentePessoaFisica(const QString& serie, bool pessoaFisica);

// What the NF-e builder reads, query by query.
class FonteTX2NFe {
public:
    virtual ~FonteTX2NFe() = default;
    virtual std::vector<LinhaTX2> cabecalho(int idNota) = 0;
    // Error text of the incoming-note category check; empty when the category is fine.
    virtual QString categoriaSemEstorno(int idNota) = 0;
    virtual bool emitentePessoaFisica(int idNota) = 0;
    // Rows of the nine reference queries, in their order.
    virtual std::vector<LinhaTX2> referenciadas(int idNota) = 0;
    virtual std::optional<LinhaTX2> fatura(int idNota) = 0;
    virtual std::vector<LinhaTX2> duplicatas(int idNota) = 0;
    virtual std::optional<LinhaTX2> exportacao(int idNota) = 0;
    virtual std::optional<LinhaTX2> observacaoContribuinte(int idNota) = 0;
    virtual std::vector<LinhaTX2> itens(int idNota) = 0;
    virtual std::optional<LinhaTX2> declaracaoImportacao(int idItem) = 0;
    virtual std::vector<LinhaTX2> adicoes(int idItem) = 0;
    virtual std::optional<LinhaTX2> creditoPresumido(int idItem) = 0;
    virtual EmailsNota emails(int idNota) = 0;
    // Groups written by other routines (authorised readers, item export, drawback, fuel, payment):
    // nothing unless a source has them.
    virtual void autXml(QStringList&, int) {}
    virtual void exportacaoItem(QStringList&, int) {}
    virtual void drawback(QStringList&, int) {}
    virtual void combustivel(QStringList&, int) {}
    virtual void pagamento(QStringList&, int) {}
    virtual void gravarTX2(int, const QString&) {}
};

using LogTX2 = std::function<void(const QString&)>;

// One NF-e: fills nfe.NFe and nfe.chave_acesso (gerarTX2NFe).
void gerarTX2NFe(FonteTX2NFe& fonte, TNFe& nfe, const LogTX2& log = {});

} // namespace talvo::edoc
