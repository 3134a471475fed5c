#pragma once
// The NF-e rows of the TX2 builder read from the database (Q_TagsNFe over talvo_nfe.vw_nfe2,
// Q_TagsNFeItem over talvo_nfe.vw_item_nfe2, the reference, billing, export, observation,
// import-declaration and presumed-credit queries), and the groups of authorised readers,
// item export data and payment.

#include "edoc/U_eDocTX2.h"

#include <QMap>

#include <functional>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc {

// The header labels of the layout, in order, the key id_nota last.
const QStringList& rotulosCabecalhoNFe();
// The item labels of the layout, in order, the key id_item_nota last.
const QStringList& rotulosItemNFe();

// The groups of the note the document window also writes: authorised readers (AUTXML), the
// item's export lines, its detExport/ExportInd parts, its fuel origin (LA18), and the payment
// (YA, YB). The payment hands back the text of a code not valid yet (nothing written then);
// without an environment caption it asks `ambienteDoManager` (the manager's NFC-e status).
void gerarAutXmlTX2NFe(db::Database* banco, QStringList& alvo, int idNota);
void gerarExportacaoItemTX2NFe(db::Database* banco, QStringList& alvo, int idNota, int idItem);
void gerarDrawbackTX2NFe(db::Database* banco, QStringList& alvo, int idNota, int idItem);
void gerarCombustivelTX2NFe(db::Database* banco, QStringList& alvo, int idNota, int idItem);
QString gerarPagamentoTX2NFe(db::Database* banco, QStringList& alvo, int idNota, const QString& ambiente,
                             const std::function<QString()>& ambienteDoManager = {});

class FonteTX2NFeBanco : public FonteTX2NFe {
public:
    explicit FonteTX2NFeBanco(db::Database* banco = nullptr);

    // Header parameters the window gives: the printer chosen, the environment caption (empty
    // when the window shows none: the payment group then asks the manager, else "P").
    QString impressora;
    QString ambiente = QStringLiteral("P");
    std::function<QString()> ambienteManager;

    std::vector<LinhaTX2> cabecalho(int idNota) override;
    QString categoriaSemEstorno(int idNota) override;
    bool emitentePessoaFisica(int idNota) override;
    std::vector<LinhaTX2> referenciadas(int idNota) override;
    std::optional<LinhaTX2> fatura(int idNota) override;
    std::vector<LinhaTX2> duplicatas(int idNota) override;
    std::optional<LinhaTX2> exportacao(int idNota) override;
    std::optional<LinhaTX2> observacaoContribuinte(int idNota) override;
    std::vector<LinhaTX2> itens(int idNota) override;
    std::optional<LinhaTX2> declaracaoImportacao(int idItem) override;
    std::vector<LinhaTX2> adicoes(int idItem) override;
    std::optional<LinhaTX2> creditoPresumido(int idItem) override;
    EmailsNota emails(int idNota) override;
    void autXml(QStringList& alvo, int idNota) override;
    void exportacaoItem(QStringList& alvo, int idItem) override;
    void drawback(QStringList& alvo, int idItem) override;
    void combustivel(QStringList& alvo, int idItem) override;
    void pagamento(QStringList& alvo, int idNota) override;
    void gravarTX2(int idNota, const QString& texto) override;

private:
    db::Query& abrir(db::Query& q, const QStringList& sql, const QMap<QString, QVariant>& parametros);
    std::vector<LinhaTX2> consulta(const QStringList& sql, const QMap<QString, QVariant>& parametros);
    std::optional<LinhaTX2> primeira(const QStringList& sql, const QMap<QString, QVariant>& parametros);
    bool existeCst(int idNota, const QString& lista);
    bool existeCsosn900(int idNota);
    int ambienteEmpresa(int idNota);
    int regimeTributario(int idNota);
    QChar versaoLeiaute(int idNota);
    static void icmsSimplesNacional(QMap<QString, QString>& e, const QString& csosn, const QString& pCred, const QString& vCred);
    void hashResponsavelTecnico(std::vector<LinhaTX2>& cabecalhos, int idNota);
    db::Database* banco_;
    int notaAtual_ = 0;                        // the note whose items are being written
};

} // namespace talvo::edoc
