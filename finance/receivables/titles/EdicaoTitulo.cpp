/*
 * Answers one title's situation with a map from control name to editable flag. The situations are
 * tested in order and the first match decides: new row, view only, origin F or M, origin P, then
 * the user's right to change. Later marks overwrite earlier ones on the same map, so the order of
 * the calls is part of the rules.
 */
#include "finance/receivables/titles/EdicaoTitulo.h"

namespace talvo::finance {

namespace {

void marca(Editaveis& e, std::initializer_list<const char*> nomes, bool editavel)
{
    for (const char* n : nomes)
        e[QString::fromLatin1(n)] = editavel;
}

// Company: locked with data replication.
void regraEmpresa(Editaveis& e, const SituacaoEdicao& s)
{
    // Writes an entry either way: any value other than 1 explicitly unlocks the company.
    marca(e, {"DBEdit30", "b_empresa"}, s.utilizaReplicacaoDados != 1);
}

const auto datas = {"DBDateEdit1", "VuvoduDBDateTimeEdit2", "DBDateEdit3"};

Editaveis novo(const SituacaoEdicao& s)
{
    Editaveis e;
    marca(e, {"DBEdit12", "DBEdit8", "DBEdit27", "DBEdit5", "DBEdit6", "DBEdit7", "DBEdit9", "DBEdit30", "DBEdit1",
              "DBEdit16", "DBEdit3", "DBEdit15", "DBEdit4", "DBEdit13", "DBDateEdit1", "VuvoduDBDateTimeEdit2", "DBDateEdit3",
              "DBEdit2"},
          true);
    marca(e, {"B_Especie", "b_Especie_Cobranca", "b_banco", "b_empresa", "b_representante", "b_empenho", "b_objeto_custo",
              "b_indice", "b_cliente"},
          true);
    // Has to follow the marks above, which have just set both names to true.
    if (s.adiantamentoFornecedorDetalhe)
        marca(e, {"DBEdit2", "b_cliente"}, false);
    return e;
}

Editaveis faturado(const SituacaoEdicao& s)
{
    Editaveis e;
    marca(e, {"DBEdit27", "b_banco"}, true);
    marca(e, {"DBEdit4"}, s.faturamentoDetalheExiste);
    regraEmpresa(e, s);
    marca(e, {"DBEdit1", "DBEdit16", "DBEdit2", "DBEdit3", "DBEdit15", "DBEdit13"}, false);
    for (const char* d : datas)
        e[QString::fromLatin1(d)] = false;
    marca(e, {"b_representante", "b_cliente", "b_empenho", "b_indice", "b_objeto_custo"}, false);
    // With any other code these three get no entry here and keep their present state.
    if (s.codigoEspecieCobranca == 0)
        marca(e, {"DBEdit6", "DBEdit8", "b_Especie_Cobranca"}, false);
    // Comes last to reopen names locked above: with origin F, code 0 and the integration set,
    // DBEdit6 ends up true.
    if (s.origem == QLatin1String("F") && s.integradoDataflex)
        marca(e, {"DBEdit2", "b_cliente", "DBEdit16", "b_representante", "DBEdit8", "b_Especie_Cobranca", "DBEdit6"}, true);
    return e;
}

} // namespace

Editaveis RegrasEdicao(const SituacaoEdicao& s)
{
    if (s.novo)
        return novo(s);
    // An empty map names no control, so their present state stands.
    if (s.consulta)
        return {};
    // Decided before usuarioAltera is looked at, so that right has no effect on these origins.
    if (s.origem == QLatin1String("F") || s.origem == QLatin1String("M"))
        return faturado(s);
    Editaveis e;
    const auto campos = {"DBEdit12", "DBEdit1", "DBEdit16", "DBEdit3", "DBEdit15", "DBEdit13", "DBEdit4", "DBEdit6",
                         "DBEdit8", "DBDateEdit1", "VuvoduDBDateTimeEdit2", "DBDateEdit3"};
    if (s.origem == QLatin1String("P")) {
        for (const char* c : campos)
            e[QString::fromLatin1(c)] = true;
        marca(e, {"B_Especie", "b_Especie_Cobranca", "b_representante", "b_empenho", "b_indice", "b_objeto_custo"}, true);
        marca(e, {"DBEdit2", "b_cliente"}, false);
    } else if (s.usuarioAltera) {
        for (const char* c : campos)
            e[QString::fromLatin1(c)] = true;
        marca(e, {"DBEdit2", "B_Especie", "b_Especie_Cobranca", "b_representante", "b_empenho", "b_indice",
                  "b_objeto_custo", "b_cliente", "b_banco"},
              true);
    } else {
        // DBEdit12 gets no entry and keeps its state, as do B_Especie and b_banco, which this
        // branch does not name.
        for (const char* c : campos)
            if (QLatin1String(c) != QLatin1String("DBEdit12"))
                e[QString::fromLatin1(c)] = false;
        marca(e, {"DBEdit2", "b_Especie_Cobranca", "b_representante", "b_cliente", "b_empenho", "b_indice",
                  "b_objeto_custo"},
              false);
    }
    regraEmpresa(e, s);
    return e;
}

Editaveis LiberaEdicao(const SituacaoEdicao& s, bool libera)
{
    if (libera)
        return novo(s);
    Editaveis e = faturado(s);
    // Reopens four names that faturado has just locked, so it must run after it.
    if (s.origem == QLatin1String("D") && s.obrigAprovReceberManuais == 0)
        marca(e, {"DBEdit3", "b_empenho", "DBEdit15", "b_objeto_custo"}, true);
    return e;
}

} // namespace talvo::finance
