#pragma once
// The expedition file of an authorised note: the customer's layout turned into a data
// query, written as fixed or delimited text, JSON or CSV, and queued by e-mail to the
// customer's addresses. Shared by the manager-mode and native windows; no widget here,
// the window hands its log in.

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace talvo::db {
class Database;
class Query;
} // namespace talvo::db

namespace talvo::edoc {

// The masks are applied by the database, as the layouts were written for it.
// A mask holding "," gets "," back as the decimal separator.
QString formataNumeroMascara(db::Database& banco, const QString& mascara, const QVariant& valor);
// `valor` is "dd/mm/yyyy hh:nn:ss".
QString formataDataMascara(db::Database& banco, const QString& valor, const QString& mascara);
// The value filled with blanks or cut to the template's length; a null value gives blanks.
QString completaComBrancos(db::Database& banco, const QString& modelo, const QVariant& valor);

// The data statement of a layout: one column per layout field, named by its label. Only
// plain column names of the available-field view go in; the labels are quoted.
// Raises db::DatabaseError naming the field that is not one of them.
QString sqlDadosExpedicao(db::Query& campos);

class ArquivoExpedicao {
public:
    using Log = std::function<void(const QString& texto, const QColor& cor)>;
    ArquivoExpedicao(db::Database& banco, Log log, QString pastaTemporaria);

    // The four text kinds: "F" fixed, "P" ";", "T" ",", "I" "|". Raises on a field it
    // cannot format; `campoAtual` then names it.
    void gerarArquivoLayoutExpedicao(db::Query& dados, const QString& formato, double idLayout, const QString& arquivo);
    const QString& campoAtual() const { return campoAtual_; }

    // The file of one note, queued to every FA address of the customer, then deleted.
    // `campos` is the layout's field list (CAMPO, DESCRICAO, FORMATO).
    void enviarArquivoExpedicao(db::Query& campos, const QString& numero, double codigoEmpresa,
                                const QString& nomeDestinatario, double idLayout, double idNotaFiscal,
                                double idEntidadeDest);

    // The expedition step after a send: every note of `selecao` (ID_NOTA_FISCAL,
    // ID_ENTIDADE_DEST, NUMERO_DOCUMENTO, CODIGO_EMPRESA, NOME_DEST) whose customer wants it.
    void enviarArquivosExpedicao(db::Query& selecao);

    // Queues one e-mail with the file; the notification and its attachment are one commit.
    // The subject's and message's "<NUMERO_PEDIDO>" is the note's own order.
    bool enviarNotificacaoExpedicao(const QString& arquivo, const QString& destinatario, double codigoEmpresa,
                                    const QString& numero, const QString& chave);

    int FcontrolaExibicaoMSGExpedicao = 0;
    bool vExisteAutoTexto = false;
    // The native window mails only for a company with NF-e parameters and closes in black.
    bool enderecosDaEmpresa = false;
    QColor corFinal = Qt::darkGreen;

private:
    QString formatoCampo(double idLayout, int posicao);
    QString valorCsv(db::Query& dados, int i, const QString& formato);
    void escreverJson(db::Query& dados, double idLayout, const QString& arquivo);
    void escreverCsv(db::Query& dados, double idLayout, const QString& arquivo);
    QString numeroPedido(const QString& chave);

    db::Database& banco_;
    Log log_;
    QString pasta_;
    QString campoAtual_;
    std::unique_ptr<db::Query> formatoCampo_;
};

} // namespace talvo::edoc
