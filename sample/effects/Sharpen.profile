{"effects": [{"type": "Visual.Sharpen", "Sharpness": 1}]}
