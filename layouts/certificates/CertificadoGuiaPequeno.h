#pragma once
// The skeleton of the small certificates and guides that print their data block with a
// routine of their own (Quelmar, Tambora, Pendrix and Lunardo): item lines page by page,
// the observation after "OBS: " in lines of the member's width filled with '*', '*' lines
// to the end of the item area, and the data block under every page. Certificates total
// each page themselves; guides print the totals they store in the window after each item.

#include "platform/plugin/PrintForm.h"

#include <QString>

#include <functional>

namespace talvo::db {
class Query;
}
namespace talvo::textprint {
class TRDprint;
}

namespace talvo::layouts::certificates::pequeno {

struct Colunas {
    int descricao, peso, quantidade, natureza;
};

struct Membro {
    bool guia;
    const char* primeiraLinha; // of the edible check; none: the layout runs none
    int linhaInicial, itensPagina;
    Colunas colunas;
    int larguraObservacao, colunaObservacao;
    int continuaItens, continuaDepois; // "CONTINUA..." columns: item pages, after the items (guides)
    int linhaContinuaObservacao;       // certificates: the row of an observation page change
    int larguraConsignatario;          // 0: the whole name
    const char* marcaVazia;            // printed for a blank brand; none: the brand as it is
    int colunasPagina;                 // the page is widened to this when narrower; 0: as set up
};

// A cell of the data block; row 0 is a cell the member does not print.
struct Cel {
    int linha = 0, coluna = 0;
};

// The data block's cells in print order.
struct PosicoesDados {
    Cel notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario, origem, embarcador,
        transporte, destino, hora, lacre, vias, cidade, dia, mes, ano;
};

class Layout {
public:
    Layout(plugin::PrintForm& forma, const Membro& m);

    // Runs the member; `dados` is its data-block routine, called at every page change and
    // once at the end.
    void imprime(const std::function<void(Layout&)>& dados);

    plugin::PrintForm& forma() const { return forma_; }
    const Membro& membro() const { return m_; }
    double pesoPagina() const { return pesoPagina_; }
    double quantidadePagina() const { return quantidadePagina_; }
    const QString& consignatario() const { return consignatario_; }

private:
    enum class Troca { Itens, DepoisItens, Observacao };
    bool cheia() const { return linha_ - m_.linhaInicial == m_.itensPagina; }
    void trocaPagina(Troca forma);
    void imprimeItem();

    plugin::PrintForm& forma_;
    const Membro& m_;
    db::Query& q_;
    textprint::TRDprint& rd_;
    std::function<void(Layout&)> dados_;
    int linha_ = 0;
    int ultimaLinhaItem_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, destino_;
};

// The cells every member's data block prints, at its positions.
void imprimeDados(Layout& l, const PosicoesDados& p);

// Transport cell: with the company data "RODOVIARIO" and what was typed; without, what was
// typed, "RODOVIARIO" standing in for a means when only the plate was.
QString transporte(bool imprimeDados, const QString& meio, const QString& placa);

// IMPRIME_DADOS_CERTIFICADO of the window's open company query equals 1.
bool imprimeDadosCertificado(const plugin::PrintForm& forma);

} // namespace talvo::layouts::certificates::pequeno
