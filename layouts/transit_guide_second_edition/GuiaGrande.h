#pragma once
// The large transit guides' one template: item rows, the observation in the rows left
// over, crossing-out lines of "x" and the guide's own data block at every page's foot.
// The plants differ only in the constants below.

#include <QString>

namespace talvo::layouts::guias2 {

struct CelulaGrande {
    int l = 0, c = 0;
};

// One arrangement of a plant's form.
struct FormaGrande {
    int primeira, linhas, largura;
    int descricao, peso, quantidade, natureza;
    CelulaGrande notas, serie, pesoTotal, quantidadeTotal, graus, embarque, remetente, marca, consignatario, origem,
        embarcador, placas, destino, horaLacre, numeroLacre, vias, cidade, dia, mes, ano;
};

struct MembroGrande {
    FormaGrande naoComestivel{};
    FormaGrande comestivel{};
    QString programa;              // "/*PRG# 8273*/" in the edible test and the stamping block; empty: none
    bool pedrulha = false;         // own geometry; DATA_EMISSAO when no issue date is typed
    bool placaVeiculo = false;     // PLACA_VEICULO instead of PLACAS
    bool anoFinal148 = true;       // edible final block with IMPRIME_DADOS_CERTIFICADO = 1: year at 148
    int placasNaQuebraInedivel = 0; // plates column of an inedible page break inside the item loop
    int linhaDataContinuacaoComestivel = 0; // date line of an edible continuation block
};

void imprimeGuiaGrande(void* janela, const MembroGrande& membro);

} // namespace talvo::layouts::guias2
