#pragma once
// The Pintavo plant's stand-alone invoice form: the Lisbarro form three rows higher, the
// number in double width; company 3 prints on the Gelvari form.

namespace talvo::layouts {

// `owner`: passed on in a hand-over; `printer`: the text-mode print component (TRDprint).
void ImprimeNotaAvulsaPintavo(void* owner, void* printer);

} // namespace talvo::layouts
