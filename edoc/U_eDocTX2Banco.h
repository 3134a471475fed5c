#pragma once
// The NF-e rows of the TX2 builder read from the database: the header of the note, its
// items, the e-mail addresses and the issuer's kind. Groups whose tables the database
// does not hold (references, billing, import declarations) give no rows.

#include "edoc/U_eDocTX2.h"

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// The header labels of the layout, in order, the key id_nota last.
const QStringList& rotulosCabecalhoNFe();
// The item labels of the layout, in order, the key id_item_nota last.
const QStringList& rotulosItemNFe();

class FonteTX2NFeBanco : public FonteTX2NFe {
public:
    explicit FonteTX2NFeBanco(db::Database* banco = nullptr);

    // Header parameters the window gives: the printer chosen, the environment caption's letter.
    QString impressora;
    QString ambiente = QStringLiteral("P");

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
    void gravarTX2(int idNota, const QString& texto) override;

private:
    void hashResponsavelTecnico(std::vector<LinhaTX2>& cabecalhos, int idNota);
    db::Database* banco_;
};

} // namespace talvo::edoc
