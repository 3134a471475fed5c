#pragma once
// The Monteiva firm's continuous forms (the firm's own, Praxedo, Ruvel): 88 by 165, one
// job per invoice, a body carried from page to page with its running total. The forms
// differ in rows and columns, the titles, the freight line and the stub. The defaults
// are those of the firm's own continuous form.

#include <QString>

#include <array>

namespace talvo::layouts {

struct FormularioContinuo {
    enum class Titulos { UmaColuna, DuasColunas };
    enum class Frete { PorEstado, Cif, Nenhum };

    // The company query also reads the company's state (the freight line needs it).
    bool leEstado = true;
    // Header cells as (row, column) pairs: "XX", number, lower number, nature, CFOP,
    // customer, tax number, issue date, address, district, postcode, exit date, city,
    // phone, state, registration, exit time.
    std::array<int, 34> cab{3, 102, 4, 147, 85, 147, 10, 3, 10, 55, 13, 3, 13, 104, 13, 150, 15, 3, 15, 90, 15, 119,
                            15, 150, 17, 3, 17, 64, 17, 93, 17, 103, 17, 150};
    bool naturezaComp20 = false;
    int linhaCabecalho = 27, limiteCorpo = 25;

    // The amount in words from the row after `extenso` (0: not printed), 80 a row at 17.
    int extenso = 19;
    Titulos titulos = Titulos::UmaColuna;
    // One column: titles from the row after `linhaTitulos` while the row stays within
    // `ultimaTitulos`, at `colTitulos`.
    int linhaTitulos = 20, ultimaTitulos = 24;
    std::array<int, 3> colTitulos{107, 130, 149};

    // Body: product code, description, quantity, classification, tax situation, unit,
    // weight, unit value, total, ICMS rate; the description and observation rows' total.
    std::array<int, 10> colItem{2, 14, 61, 71, 79, 89, 100, 120, 140, 153};
    int colTextoDescricao = 14, colTotalTexto = 140;
    int colObservacao = 14;
    Frete frete = Frete::PorEstado;

    // Last page: totals rows and columns.
    int totais1 = 57, totais2 = 59;
    std::array<int, 5> colTotais1{19, 50, 85, 115, 145};
    std::array<int, 5> colTotais2{19, 50, 85, 115, 145};
    // Carrier rows and columns: name, type, plate, tax number; address, city, state, registration.
    int transp1 = 63, transp2 = 65;
    std::array<int, 8> colTransp{3, 99, 107, 133, 3, 96, 126, 133};
    // Volumes, species, brand, gross and net weight.
    int volumes = 67;
    std::array<int, 5> colVolumes{11, 23, 55, 125, 149};
    int pedido = 70, colPedido = 23;
    int sif = 71;
    bool sifTorvena = false;
    int suframa = 73;
    // ICMS summary: the row before its first, and its five columns.
    int resumo = 71;
    std::array<int, 5> colResumo{87, 93, 110, 125, 143};
    // Price list: heading row and row bound.
    int pauta = 73, pautaLimite = 77;
    // Legend: four a row from `colLegenda` (step 16, last at `colLegendaUltima`), or one a
    // row in `colLegenda` when `legendaEmColuna`.
    int legenda = 76, colLegenda = 88, colLegendaUltima = 136;
    bool legendaEmColuna = false;
    int motorista = 78;
    // Stub: customer and total; the form number without style (0: none).
    int canhoto = 85, colCliente = 40, colValor = 108;
    int numeroCanhoto = 0, colNumeroCanhoto = 0;

    // Total masks on a carried page: rows of the totals, carrier and volumes blocks.
    std::array<int, 5> mascaraLinhas{57, 59, 63, 65, 67};
    std::array<int, 5> mascara1{19, 50, 85, 115, 145};
    std::array<int, 5> mascara2{19, 50, 85, 115, 145};
    std::array<int, 4> mascara3{2, 99, 107, 133};
    std::array<int, 4> mascara4{2, 96, 126, 133};
    std::array<int, 4> mascara5{5, 23, 128, 151};
};

void ImprimeNotaContinuaMonteiva(void* formVariable, const FormularioContinuo& formulario);

} // namespace talvo::layouts
