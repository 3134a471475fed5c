#pragma once
// The Vorlena plant's animal transit guide: the items sorted by product, fifteen rows a
// page with the page's totals in the footer, the observation block at the foot of every
// full page and after the last item, the rest of the last page crossed out with "X".

namespace talvo::db {
class Query;
}

namespace talvo::layouts::certificates {

void ImprimeGuiaTransitoAvulsoVorlena(void* formVariable);

// Wraps the query's text so its rows come by PRODUTO, and opens it again with the same
// invoice. The wrapped text stays on the query.
void OrdenaRelatorioPorProduto(db::Query& relatorio);

} // namespace talvo::layouts::certificates
