// The payable title editor.
