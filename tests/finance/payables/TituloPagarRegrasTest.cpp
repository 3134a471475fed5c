// Record rules of payable titles: defaults of a new title, the checks before a save,
// the delete rules.
