{
  "effects": [
    {
      "type": "Visual.RadialBlur",
      "QualityLevel": "RadialBlur_20Tap_VeryHigh",
      "BlurRadius": 0.22,
      "RadialCenterX": 0.5,
      "RadialCenterY": 0.6
    }
  ]
}
