#pragma once
// The outgoing invoice of the Monteiva firm and its plants (Morvale, Casteno): the forms
// differ in rows and columns, the titles (two a row, or one a row beside the amount in
// words), the stub and the program mark of their statements. The defaults are Morvale's.

#include <QString>

#include <array>

namespace talvo::layouts {

struct PlantaMonteiva {
    QString programa = QStringLiteral("/*PRG#7889*/");
    int linhas = 96, colunas = 150;
    int titulos = 5;
    bool copiaItens = true;
    // Header cells as (row, column) pairs: "XX", number, nature, CFOP, customer, tax
    // number, issue date, address, district, postcode, exit date, city, phone, state,
    // registration, exit time.
    std::array<int, 32> cab{3, 87, 3, 120, 8, 5, 8, 48, 11, 5, 11, 92, 11, 123, 13, 5, 13, 81, 13, 104, 13, 123,
                            15, 5, 15, 61, 15, 83, 15, 92, 15, 123};
    int linhaItens = 21;
    int colQuantidade = 68, colSituacao = 78, colUnidade = 82, colUnitario = 104, colTotal = 122, colAliquota = 134;
    int totais1 = 43, totais2 = 45;
    // Carrier rows: name/type/plate/tax number; then address, city, state, registration.
    int transp1 = 48;
    std::array<int, 4> transp2{50, 50, 50, 50};
    // Volumes, species, brand, gross and net weight.
    std::array<int, 5> volumes{52, 52, 52, 52, 52};
    int pedido = 54, sif = 55, resumo = 54, pauta = 57, legenda = 61, motorista = 63, canhoto = 66;

    // Further columns and blocks, Morvale's values.
    int colCodigo = 6, colCorpo = 16, colClassificacao = 0, colPeso = 91, colTotalTexto = 122, pedacoCorpo = 122;
    bool naturezaComp17 = false, placaComp12 = false, substituicao = false, extenso = false;
    std::array<int, 5> colTotais{21, 46, 75, 101, 126};
    std::array<int, 8> colTransp{5, 89, 92, 120, 5, 74, 102, 120};
    std::array<int, 5> colVolumes{11, 32, 52, 100, 120};
    int colPedido = 30;
    // SIF: column, piece length (0: whole).
    int colSif = 5, pedacoSif = 48;
    int linhaSuframa = 55, colSuframa = 5;
    std::array<int, 5> colResumo{54, 63, 76, 95, 111};
    int obsResumo = 18;
    int pautaUltima = 61, pautaColuna = 5, pautaPreco = 14, pautaPasso = 27;
    int colLegenda = 54;
    int colMotorista = 5, tamanhoMotorista = 100;
};

void ImprimeNotaPlantaMonteiva(void* formVariable, const PlantaMonteiva& planta);

} // namespace talvo::layouts
