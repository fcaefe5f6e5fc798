"""The people of the cafe and what they wear, shared by the scripts that make their models and portraits."""
