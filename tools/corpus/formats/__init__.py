"""Reports as files: this tool's JSON, lit's results, LNT's reports; text tables."""
